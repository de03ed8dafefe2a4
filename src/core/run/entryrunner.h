#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "core/lists/listrows.h"
#include "core/run/runmodes.h"

class Shell;

// Turns a row of the main list into a start: a sublist is left to the
// caller to open; a shortcut is resolved first and starts its target with
// its own arguments before the entry's; a target not found is tried once
// more by its base name. The decision what the window does next comes back
// with what the window needs to carry it out.
class EntryRunner {
public:
    explicit EntryRunner(Shell& shell) : shell_(shell) {}

    // Runs `row` (nothing when the list has none). `facts` says how it was
    // asked (keep the window open, the list can be edited); `status` is
    // shown before the shell is asked, while it works.
    RunOutcome run(const std::optional<ListEntry>& row, RunFacts facts,
                   const std::function<void(const QString&)>& status);

private:
    Shell& shell_;
};
