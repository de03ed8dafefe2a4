#pragma once

#include <QString>
#include <QStringList>

// Starting programs and opening files the way the desktop does, and the
// files a launcher looks at outside its own folder.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens or starts `file` the way the desktop does. Returns a code above 32
    // on success, 2 when the file is not found, other small numbers for other
    // failures (the codes the launcher has always examined).
    virtual int shellExecute(const QString& file, const QString& params, const QString& dir) = 0;
    // Starts a whole command line (split by shell rules, no shell in between)
    // as a detached process. `showState` 1 = normal, 2 = minimised; it is a
    // request the desktop may ignore. False when nothing could be started.
    virtual bool startCommandLine(const QString& commandLine, int showState) = 0;
    // Opens the desktop's own run dialog; false when none is installed.
    virtual bool openRunDialog() = 0;

    // A shortcut file as the launcher runs it.
    struct Shortcut {
        QString target;  // the program, file or address it starts
        QString workingDirectory;
        QString arguments;  // a command line, split by shell rules
        QString iconFile;
        int iconIndex = 0;
        int showCommand = 1;  // 1 normal
    };
    // Reads a shortcut (a Desktop Entry file); false when it cannot be read.
    virtual bool readShortcut(const QString& path, Shortcut& out) = 0;
    // A program the launcher names itself ("Pendix.exe"): looked up without
    // ".exe" in `programFolder`, then on PATH. Empty when not installed.
    virtual QString findProgram(const QString& name, const QString& programFolder) = 0;
    // Completions of a run-box text, each the whole text: file and folder
    // names when the text holds a folder part, else programs on PATH.
    virtual QStringList runCompletions(const QString& text) = 0;
    // True when an ordinary, non-hidden file exists at `path`.
    virtual bool fileExists(const QString& path) = 0;
};
