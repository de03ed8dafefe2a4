#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "core/app/command.h"

// What a word relayed by a second copy asks of the running one, decided
// before anything acts. The tests are made in a fixed order: the dummy word
// asks nothing; a command word acts ("quit", "/showdesktop" and "/rescan"
// without, "/search" with the window); a recall of a visible window that
// hides when recalled hides it; anything else shows the window and then
// acts on the word.
struct WordPlan {
    enum class Kind {
        Nothing,
        Command,
        HideWindow,
        Recall,
    };
    Kind kind = Kind::Nothing;

    // Command: which; the window comes up first; it closes afterwards.
    std::optional<Command> command;
    bool showFirst = false;
    bool closeAfter = false;

    // Recall: "/r /" and a command line, acted on as a word of its own
    // and then started.
    std::optional<QString> start;
    // Recall, after the window came up: the word hides or locks, or names
    // a list (opened when it has a file) and digits to run.
    enum class Then { Hide, Lock, ListAndDigits };
    Then then = Then::ListAndDigits;
    // ListAndDigits: the list the word names, when there is one.
    std::optional<QString> list;
    QString digits;
};

namespace wordplan {

// `listExists` says whether a name is a list of the program folder.
WordPlan plan(const QString& word, bool hideWhenRecalled, bool windowVisible,
              const std::function<bool(const QString&)>& listExists);

}  // namespace wordplan
