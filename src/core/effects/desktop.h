#pragma once

#include <QString>

#include <functional>

// The desktop's own facilities the launcher's utilities use, and the
// clipboard.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows or hides the desktop's icons, never its wallpaper; false when
    // the desktop has no icons the platform knows how to hide.
    virtual bool setDesktopIconsShown(bool shown) = 0;
    // Asks the window manager to minimise every window and show the desktop.
    virtual void showDesktop() = 0;
    // Locks the session with the lockers the desktop has; `done` is called
    // later, once, with false when none locked it.
    virtual void lockSession(std::function<void(bool locked)> done) = 0;
    virtual void setClipboardText(const QString& text) = 0;
};
