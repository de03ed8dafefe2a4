#pragma once

#include <QString>
#include <QStringList>

class Shell;
class UserFiles;

// The desktop entries the launcher writes for itself: the menu entry that
// keeps the keyboard shortcut chosen at "/install" (made from the installed
// entry, so every key and action of that stays), and the autostart entry.
// Entries a copy since removed wrote are written again for this copy.
class InstallEntries {
public:
    InstallEntries(UserFiles& files, Shell& shell) : files_(files), shell_(shell) {}

    // The menu entry's path under `name` (the installed entry's name when
    // none is given).
    QString menuEntryPath(const char* name = nullptr) const;
    // The menu entry's text: under the installed entry's name, else where
    // earlier versions kept it.
    QString menuEntryText() const;
    // How the entries name this program: by its installed name when that
    // is this program, else by its path.
    QString entryProgram() const;
    // Writes the menu entry with `keyText` and removes the entries earlier
    // versions left under other names; false, with `error`, when it could
    // not be written.
    bool writeMenuEntry(const QString& keyText, QString* error);
    // Entries of ours whose program is gone are written again for this
    // copy under the present name, keeping their shortcut; an entry of the
    // user's own is left alone. What could not be written, for the log.
    QStringList refreshOwnEntries();

private:
    bool gone(const QString& program) const;
    void removeOldEntries();

    UserFiles& files_;
    Shell& shell_;
};
