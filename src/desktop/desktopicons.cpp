/*
 * Shows or hides desktop icons through the platform layer, setting the hidden flag only when that
 * call succeeds, so Toggle follows the last successful change.
 */
#include "desktop/desktopicons.h"

#include "platform/platform.h"

bool DesktopIcons::ShowDesktopIcons() {
    if (!plat_.setDesktopIconsShown(true)) return false;
    desktopIconsHidden_ = false;
    return true;
}

bool DesktopIcons::HideDesktopIcons() {
    if (!plat_.setDesktopIconsShown(false)) return false;
    desktopIconsHidden_ = true;
    return true;
}

bool DesktopIcons::Toggle() {
    return desktopIconsHidden_ ? ShowDesktopIcons() : HideDesktopIcons();
}
