#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The language the launcher speaks: the user's message languages as the
// desktop's own programs read them, and the translations that serve them.
namespace uilanguage {

// The message languages of an environment, most wanted first, each as
// "de_AT" then "de": the list of LANGUAGE (colon-separated) when it is set,
// else the locale of LC_ALL, LC_MESSAGES or LANG, the first one set. Codeset
// and modifier are dropped ("de_AT.UTF-8@euro" is "de_AT"). English, "C" or
// "POSIX" ends the list: the texts are English already.
QStringList wanted(const QByteArray& language, const QByteArray& lcAll,
                   const QByteArray& lcMessages, const QByteArray& lang);
// The same for this process's environment.
QStringList wanted();

// Installs into `app` the launcher's translation of the first wanted
// language that one of `folders` holds ("brennomix_<language>.qm"), and Qt's
// own for that language from `qtFolder` (its standard buttons and
// dialogs). Returns that language, or an empty text when the launcher
// stays English.
QString install(QCoreApplication& app, const QStringList& wanted, const QStringList& folders,
                const QString& qtFolder);

}  // namespace uilanguage
