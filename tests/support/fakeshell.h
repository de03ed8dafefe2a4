#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>

#include <deque>

#include "core/effects/shell.h"
#include "scripted.h"

// A shell that records what it was asked ("shellExecute|file|params|dir")
// and answers from scripts: for the core's tests, which run without a
// window or an application object.
class FakeShell : public Shell {
public:
    QStringList calls;
    // shellExecute answers, in order; 42 (success) when none is left.
    std::deque<int> shellResults;
    QMap<QString, Shortcut> shortcuts;
    QMap<QString, QString> programs;
    QSet<QString> existing;

    int shellExecute(const QString& file, const QString& params, const QString& dir) override {
        calls << QStringLiteral("shellExecute|%1|%2|%3").arg(file, params, dir);
        return nextScripted(shellResults, 42);
    }
    bool startCommandLine(const QString& commandLine, int showState) override {
        calls << QStringLiteral("startCommandLine|%1|%2").arg(commandLine).arg(showState);
        return true;
    }
    bool openRunDialog() override { return false; }
    bool readShortcut(const QString& path, Shortcut& out) override {
        calls << QStringLiteral("readShortcut|%1").arg(path);
        if (!shortcuts.contains(path)) return false;
        out = shortcuts.value(path);
        return true;
    }
    QString findProgram(const QString& name, const QString&) override {
        return programs.value(name);
    }
    QStringList runCompletions(const QString&) override { return {}; }
    bool fileExists(const QString& path) override { return existing.contains(path); }
};
