#pragma once

class Platform;

// The desktop icons, hidden and shown by the launcher. Icons hidden by an
// earlier run (or another program) count as shown: the first toggle of a
// run hides them.
class DesktopIcons {
public:
    explicit DesktopIcons(Platform& platform) : plat_(platform) {}

    bool Hidden() const { return desktopIconsHidden_; }
    // Each false, the flag unchanged, when the desktop has no icons the
    // platform can hide (or show again).
    bool ShowDesktopIcons();
    bool HideDesktopIcons();
    bool Toggle();

private:
    Platform& plat_;
    bool desktopIconsHidden_ = false;
};
