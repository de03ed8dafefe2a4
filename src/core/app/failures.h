#pragma once

#include <QLoggingCategory>

// Failures the launcher goes on from without a word to the user (start-up
// and a relayed word that failed, an own menu entry that could not be
// written again). Off unless asked for with
// QT_LOGGING_RULES="brennomix.failures=true".
Q_DECLARE_LOGGING_CATEGORY(lcFailures)
