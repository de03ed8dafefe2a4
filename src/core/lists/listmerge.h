#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/lists/listrows.h"

// Joining the changes made to a list here with those another program made
// to its file meanwhile (a text editor, a sync tool), entry by entry
// against the file as it was read.
//
// An entry is followed through both sides: kept, changed, moved or
// removed. A change made on one side only is taken as it is: an entry
// added in an editor and an entry moved here both survive. Only an entry
// changed on both sides, differently, or changed on one side and removed
// on the other, is a conflict, which the caller settles.
namespace listmerge {

struct Conflict {
    enum class Kind {
        BothChanged,   // changed here and by the other program
        RemovedHere,   // removed here, changed by the other program
        RemovedThere,  // changed here, removed by the other program
    };
    Kind kind = Kind::BothChanged;
    // The entry as this side and the other program's side hold it; for a
    // removed entry, as it was read.
    ListEntry here;
    ListEntry there;
};

// Settles a conflict: true keeps every version of the entry there is (both
// changed versions, or the changed one over the removal); false keeps the
// version changed here where both changed it, and lets a removal stand.
using Keep = std::function<bool(const Conflict&)>;

struct Result {
    // The merged list as rows over `theirs`: its entries as the other
    // program left them, or entries held with the changes made here.
    std::vector<EditedRows::Slot> arrangement;
    // For each row here (from 1; [0] unused), the row it became; 0 when it
    // was removed.
    std::vector<int> rowOf;
    // The merged list is the other program's file as it stands.
    bool sameAsTheirs = true;
};

// `base`: the entries as read; `ours`: the rows here over them; `theirs`:
// the entries the file holds now. Nothing when a conflict arises and
// `keep` is empty: nobody can settle it.
std::optional<Result> merge(const FileRows& base, const EditedRows& ours, const FileRows& theirs,
                            const Keep& keep);

}  // namespace listmerge
