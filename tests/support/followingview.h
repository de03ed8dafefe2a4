#pragma once

#include "core/app/shownrows.h"
#include "windows/listview.h"

// A list view shown at `width` x `height` with its title column wide enough
// for the rows, following `shown` as the main window's list follows the model.
inline void showFollowing(ListView& v, ShownRows& shown, int width = 300, int height = 200) {
    v.SetColumnWidth(1, 3900);
    v.resize(width, height);
    v.show();
    v.Follow(shown);
}
