#pragma once

class Desktop;

// The desktop icons, hidden and shown by the launcher. Icons hidden by an
// earlier run (or another program) count as shown: the first toggle of a
// run hides them.
class DesktopIcons {
public:
    explicit DesktopIcons(Desktop& desktop) : desktop_(desktop) {}

    bool Hidden() const { return desktopIconsHidden_; }
    // Each false, the flag unchanged, when the desktop has no icons the
    // platform can hide (or show again).
    bool ShowDesktopIcons();
    bool HideDesktopIcons();
    bool Toggle();

private:
    Desktop& desktop_;
    bool desktopIconsHidden_ = false;
};
