#include "core/settings/installentries.h"

#include "core/effects/shell.h"
#include "core/effects/userfiles.h"
#include "core/settings/shortcutfiles.h"

QString InstallEntries::menuEntryPath(const char* name) const {
    return files_.userFolder(UserFiles::UserFolder::Applications) + u'/' +
           QString::fromLatin1(name ? name : shortcutfiles::kMenuFileName);
}

QString InstallEntries::menuEntryText() const {
    QByteArray bytes = files_.readUserFile(menuEntryPath());
    for (const char* old : shortcutfiles::kOldMenuFileNames)
        if (bytes.isEmpty()) bytes = files_.readUserFile(menuEntryPath(old));
    return QString::fromUtf8(bytes);
}

QString InstallEntries::entryProgram() const {
    return shortcutfiles::entryProgram(
        files_.programFile(),
        shell_.findProgram(QString::fromLatin1(shortcutfiles::kInstalledName), QString()));
}

bool InstallEntries::writeMenuEntry(const QString& keyText, QString* error) {
    const QByteArray installed =
        files_.installedEntry(QString::fromLatin1(shortcutfiles::kMenuFileName));
    const QByteArray entry =
        shortcutfiles::launcherEntry(QString::fromUtf8(installed), entryProgram(), keyText)
            .toUtf8();
    if (!files_.writeUserFile(menuEntryPath(), entry, error)) return false;
    removeOldEntries();
    return true;
}

// Entries of ours that earlier versions left under other names would stand
// beside the present one as a second "Brennomix" in the menu.
void InstallEntries::removeOldEntries() {
    for (const char* name : shortcutfiles::kOldMenuFileNames) {
        const QString old = menuEntryPath(name);
        if (!shortcutfiles::keyTextOf(QString::fromUtf8(files_.readUserFile(old))).isEmpty())
            files_.removeUserFile(old);
    }
}

// A program named by its whole path that is not this one and is no longer
// there: a build folder removed after an install.
bool InstallEntries::gone(const QString& program) const {
    return program.startsWith(u'/') && program != files_.programFile() &&
           !shell_.fileExists(program);
}

QStringList InstallEntries::refreshOwnEntries() {
    QStringList failed;
    QString error;
    QStringList paths{menuEntryPath()};
    for (const char* name : shortcutfiles::kOldMenuFileNames) paths << menuEntryPath(name);
    for (const QString& path : paths) {
        const QString text = QString::fromUtf8(files_.readUserFile(path));
        const QString keyText = shortcutfiles::keyTextOf(text);
        if (keyText.isEmpty()) continue;
        // An earlier version's entry under another name no longer overrides
        // the installed one: it moves to the present name.
        if (path == menuEntryPath() && !gone(shortcutfiles::execProgramOf(text))) break;
        if (!writeMenuEntry(keyText, &error))
            failed << QStringLiteral("the menu entry %1: %2").arg(menuEntryPath(), error);
        break;
    }
    const QString autostart = files_.userFolder(UserFiles::UserFolder::Autostart) + u'/' +
                              QString::fromLatin1(shortcutfiles::kFileName);
    const QString text = QString::fromUtf8(files_.readUserFile(autostart));
    if (text.contains(QStringLiteral("\nName=Brennomix\n")) &&
        text.contains(QStringLiteral(" /resident")) && gone(shortcutfiles::execProgramOf(text)) &&
        !files_.writeUserFile(autostart, shortcutfiles::autostartEntry(entryProgram()).toUtf8(),
                              &error))
        failed << QStringLiteral("the autostart entry %1: %2").arg(autostart, error);
    return failed;
}
