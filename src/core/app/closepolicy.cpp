#include "core/app/closepolicy.h"

namespace closepolicy {

Steps decide(const Facts& f) {
    Steps s;
    // The changes could not be saved: they stay on screen.
    if (f.saveFailed) return s;
    if (f.resident) {
        s.outcome = Steps::Outcome::Hide;
        s.leaveEditMode = f.editMode;
        // Stay-open keeps the list it was on for the next recall.
        s.loadTopList = !f.stayOpen;
        s.hideColumns = f.columnsShown;
        return s;
    }
    // A build still writing the index must not be cut off.
    s.outcome = f.scanBusy ? Steps::Outcome::Keep : Steps::Outcome::End;
    return s;
}

}  // namespace closepolicy
