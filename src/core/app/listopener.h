#pragma once

#include <QString>

class Dialogs;
class LauncherModel;
class Shell;

// Opening a list by a name from a command line, a relayed word or a
// sublist's title: the name is cleaned, a name that could reach outside the
// program folder is refused, a list without a file is created with the
// example entries, and a file that cannot be read is shown empty, bound to
// nothing that a save could write. Each case is said to the user.
class ListOpener {
public:
    ListOpener(LauncherModel& model, Dialogs& dialogs, Shell& shell)
        : model_(model), dlg_(dialogs), shell_(shell) {}

    enum class Opened {
        Refused,     // the name is no list's: nothing was read or written
        Created,     // there was no such list: it was made and is shown
        Unreadable,  // its file could not be read: shown empty
        Shown,
    };
    // Opens list `name`, which becomes the cleaned stem. A list whose file
    // still holds what was read is shown from the entries held.
    Opened open(QString& name);

private:
    LauncherModel& model_;
    Dialogs& dlg_;
    Shell& shell_;
};
