#pragma once

// Tells screen readers what the launcher's plain widgets are: the main
// window a window, the settings window a dialog, the edit bar a tool bar.
// Qt takes a plain widget shown as a window for a part of some other
// window, and a reader then announces neither its title nor that the
// focus moved into it.
void installWindowRoles();
