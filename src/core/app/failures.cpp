/*
 * Defines the failures log category; only critical messages pass by default.
 */
#include "core/app/failures.h"

Q_LOGGING_CATEGORY(lcFailures, "brennomix.failures", QtCriticalMsg)
