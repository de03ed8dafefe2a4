#pragma once

#include <QByteArray>
#include <QString>

// The desktop's folders the launcher writes its own entries into (its menu
// entry, its autostart entry), and the launcher's own executable.
class UserFiles {
public:
    virtual ~UserFiles() = default;

    enum class UserFolder {
        Applications,  // the user's menu entries ($XDG_DATA_HOME/applications)
        Autostart,     // started at log-in ($XDG_CONFIG_HOME/autostart)
    };
    virtual QString userFolder(UserFolder which) = 0;
    // The launcher's own executable, as an absolute path.
    virtual QString programFile() = 0;
    // Writes a whole file (a new file renamed over the old one), creating
    // its folder when missing; false with `error` set when it failed.
    virtual bool writeUserFile(const QString& path, const QByteArray& bytes, QString* error) = 0;
    // Removes one file; false when it is still there.
    virtual bool removeUserFile(const QString& path) = 0;
    // A small file's bytes; empty when it cannot be read.
    virtual QByteArray readUserFile(const QString& path) = 0;
    // The desktop entry `fileName` as installed with the launcher: in the
    // install it runs from (share/applications beside its bin/), else in
    // the system's applications folders, never the user's own; empty when
    // none is found.
    virtual QByteArray installedEntry(const QString& fileName) = 0;
};
