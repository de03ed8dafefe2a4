#include "core/run/entryrunner.h"

#include "core/effects/shell.h"
#include "core/run/entryrules.h"

RunOutcome EntryRunner::run(const std::optional<ListEntry>& row, RunFacts facts,
                            const std::function<void(const QString&)>& status) {
    RunOutcome out;
    if (!row) {
        out.next = runmodes::afterRun(facts);
        return out;
    }
    const QString& sub1 = row->fields[0];
    facts.sublist = entryrules::isSublistRow(sub1);
    if (facts.sublist) {
        out.next = runmodes::afterRun(facts);
        out.sublistTitle = row->title;
        return out;
    }

    const entryrules::EntryFields entry =
        entryrules::fieldsOf(sub1, row->fields[1], row->fields[2]);
    // There are no drive letters to put before a Path starting at the root.
    QString dir = entry.path;
    if (status) status(entryrules::launchingText(entry.filename));

    QString filename = entry.filename;
    QString arguments = entry.arguments;
    int code = 0;
    Shell::Shortcut shortcut;
    if (entryrules::isShortcutRow(entry.filename) &&
        shell_.readShortcut(entryrules::fullPath(entry.filename, entry.path), shortcut) &&
        !shortcut.target.isEmpty()) {
        filename = shortcut.target;
        dir = shortcut.workingDirectory;
        // A desktop shortcut's command line usually needs its own
        // arguments; the entry's follow them.
        arguments = entryrules::joinArguments(shortcut.arguments, entry.arguments);
        code = shell_.shellExecute(filename, arguments, dir);
    } else if (entryrules::isShortcutRow(entry.filename)) {
        // A shortcut that cannot be read is opened as the document it is.
        code = shell_.shellExecute(filename, arguments, dir);
    } else {
        // A bare name is found by the shell in the working directory or on PATH.
        code = shell_.shellExecute(filename, arguments, dir);
        if (code == runmodes::kNotFound) {
            filename = entryrules::retryName(filename);
            code = shell_.shellExecute(filename, arguments, dir);
        }
    }
    facts.shellCode = code;
    out.next = runmodes::afterRun(facts);
    out.dir = dir;
    out.filename = filename;
    return out;
}
