/*
 * Hides and shows the desktop icons through Desktop, updating the hidden flag only after the
 * platform call succeeds, so after a failure Toggle tries the same direction again.
 */
#include "core/desktop/desktopicons.h"

#include "core/effects/desktop.h"

bool DesktopIcons::ShowDesktopIcons() {
    if (!desktop_.setDesktopIconsShown(true)) return false;
    desktopIconsHidden_ = false;
    return true;
}

bool DesktopIcons::HideDesktopIcons() {
    if (!desktop_.setDesktopIconsShown(false)) return false;
    desktopIconsHidden_ = true;
    return true;
}

bool DesktopIcons::Toggle() {
    return desktopIconsHidden_ ? ShowDesktopIcons() : HideDesktopIcons();
}
