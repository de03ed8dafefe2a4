/*
 * Decides what a relayed word asks without acting on it. The checks run in a fixed order: the
 * dummy word, a command word, a visible window that hides when recalled, then a recall. Each
 * earlier match returns at once, so a command word never hides the window and never names a list.
 */
#include "core/app/wordplan.h"

#include "core/app/commandword.h"
#include "core/lists/listfile.h"

namespace wordplan {

WordPlan plan(const QString& word, bool hideWhenRecalled, bool windowVisible,
              const std::function<bool(const QString&)>& listExists) {
    WordPlan p;
    // The dummy word a second copy sends first asks nothing.
    if (word == QLatin1String(commandword::kDummyWord)) return p;
    if (const std::optional<Command> c = command::fromWord(word)) {
        p.kind = WordPlan::Kind::Command;
        p.command = c;
        // Quit and ShowDesktop act without raising the window; only RefreshIndex closes it
        // afterwards.
        p.showFirst = *c != Command::Quit && *c != Command::ShowDesktop;
        p.closeAfter = *c == Command::RefreshIndex;
        return p;
    }
    if (hideWhenRecalled && windowVisible) {
        p.kind = WordPlan::Kind::HideWindow;
        return p;
    }
    p.kind = WordPlan::Kind::Recall;
    QString rest = word;
    // For a run-prefixed word, the rest is both the command line to start and the text tested
    // below.
    if (const std::optional<QString> r = command::runPrefixRest(word)) {
        rest = *r;
        p.start = rest;
    }
    const QString lower = rest.toLower();
    if (lower == u"/hide") {
        // The comparison ignores case, so "/HIDE" hides too.
        p.then = WordPlan::Then::Hide;
    } else if (lower == u"/lock") {
        p.then = WordPlan::Then::Lock;
    } else {
        // A word with "/" can never name a list of the program folder.
        if (listfile::isSafeStem(rest) && listExists && listExists(rest)) p.list = rest;
        p.digits = rest;
    }
    return p;
}

}  // namespace wordplan
