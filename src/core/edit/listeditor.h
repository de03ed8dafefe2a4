#pragma once

#include <QString>

#include <cstdint>

#include "core/app/launchermodel.h"

class Desktop;
class Dialogs;
class Shell;

// The entry commands on the list shown: each asks what it needs, changes the
// list once through the model, saves where the command saves, and says what
// the window does afterwards. A command that changes the list acts only on
// a list read from its file; Copy acts in any view.
class ListEditor {
public:
    ListEditor(LauncherModel& model, Dialogs& dialogs, Shell& shell, Desktop& desktop)
        : model_(model), dlg_(dialogs), shell_(shell), desktop_(desktop) {}

    // What the window does after a command.
    struct Done {
        bool added = false;     // a row was appended: the window may grow
        bool removed = false;   // a row went: the rows may fit again
        bool reloaded = false;  // the file had changed outside and is shown as it is
        bool merged = false;    // the file had changed outside: its entries joined the list
    };

    // Writes the list through its one rule; failures are said. True when
    // written, or when its file was changed outside and is shown instead.
    bool save(Done* done = nullptr);
    // Asked, with the list file, before the changes here go in the place of
    // a file that was removed or can no longer be read; true keeps them.
    bool keepMineOverOutsideChange(const QString& file);
    // Asked about an entry another program changed as well; true keeps
    // every version, so the answer Enter gives drops nothing.
    bool keepBothVersions(const listmerge::Conflict& conflict);
    // When the list shown could not be read, says so, naming the command
    // `what` that cannot act on it; true when it did.
    bool reportUnreadable(const QString& what);

    // Copy: the picked entry's full path to the clipboard and the model.
    void copy();
    // Delete: the picked entry goes; nothing is saved.
    Done remove();
    // Moves the picked entry up (-1) or down (+1); nothing is saved.
    void move(int step);
    // A new sublist, named by the user, added and saved; its list file is
    // made empty when there is none.
    Done newSublist();
    // Renames the current entry (and a sublist's file), saving the list.
    Done rename();
    void editArguments();
    // Bold: the current entry's Bold field on or off. A sublist stays
    // shown bold either way.
    void toggleBold();
    // The check mark of Bold for the current row: its Bold field is on.
    bool boldChecked() const;

    // The channels the colour dialog opens on for the current entry: its
    // own colour, or `textColor` (a colour value) when it has none.
    struct Channels {
        std::int16_t r = 0, g = 0, b = 0;
    };
    Channels colorToChoose(std::uint32_t textColor) const;
    // The colour the dialog ended on, or the one it opened on when it was
    // cancelled: the entry keeps it and the list is saved.
    Done applyColor(Channels chosen, bool cancelled);

    // Appends the entry made from a path (a shortcut may be resolved to its
    // target); nothing is saved. `added` says whether a row came.
    Done addPath(const QString& path);
    // Paste, a drop, the file picker: the entry is added and the list saved.
    Done paste();
    Done drop(const QString& path);
    Done addFromFile();
    // The current entry takes Title, Filename and Path of a file the user
    // picks in its place; the list is saved.
    Done browseFor();

private:
    LauncherModel::Questions questions();
    // The current row of a list that may be changed by `c`; 0 when none.
    int editableRow(Command c) const;
    Done addAndSave(const QString& path);

    LauncherModel& model_;
    Dialogs& dlg_;
    Shell& shell_;
    Desktop& desktop_;
};
