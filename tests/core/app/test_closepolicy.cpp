// What a close request does, decided without a window.
#include <gtest/gtest.h>

#include "core/app/closepolicy.h"

using closepolicy::Facts;
using Outcome = closepolicy::Steps::Outcome;

TEST(ClosePolicy, ResidentHidesOtherwiseEndsUnlessSomethingMustBeKept) {
    Facts f;
    EXPECT_EQ(closepolicy::decide(f).outcome, Outcome::End);
    f.scanBusy = true;
    EXPECT_EQ(closepolicy::decide(f).outcome, Outcome::Keep);
    f.resident = true;
    EXPECT_EQ(closepolicy::decide(f).outcome, Outcome::Hide);
    // Changes that could not be saved keep the window as it is.
    f.saveFailed = true;
    EXPECT_EQ(closepolicy::decide(f).outcome, Outcome::Keep);
}

TEST(ClosePolicy, AHiddenWindowComesBackAsAFreshStartShowsIt) {
    Facts f;
    f.resident = f.editMode = f.columnsShown = true;
    closepolicy::Steps s = closepolicy::decide(f);
    EXPECT_TRUE(s.leaveEditMode && s.hideColumns && s.loadTopList);
    // Stay-open comes back to the list it was on.
    f.stayOpen = true;
    f.editMode = f.columnsShown = false;
    s = closepolicy::decide(f);
    EXPECT_FALSE(s.leaveEditMode || s.hideColumns || s.loadTopList);
}
