#pragma once

#include <QVariant>

// The desktop icons, hidden and shown the desktop's own way: a desktop
// that draws its icons and its wallpaper in one window (xfdesktop, the
// desktop icons of GNOME Shell) has a setting for the icons alone, and
// hiding that window would take the wallpaper with it.
class DesktopIconSetting {
public:
    // False when the desktop has no icons the launcher knows how to hide.
    bool setShown(bool shown);

private:
    // xfdesktop's icon style before the launcher hid the icons, to go
    // back to (file icons or minimised windows).
    QVariant xfdesktopStyle_;
    bool dingDisabled_ = false;
};
