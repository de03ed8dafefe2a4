#pragma once

#include <QString>

// The desktop's own facilities the launcher's utilities use, and the
// clipboard.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Shows or hides the desktop's icons (its desktop windows).
    virtual void setDesktopIconsShown(bool shown) = 0;
    // Asks the window manager to minimise every window and show the desktop.
    virtual void showDesktop() = 0;
    // Locks the session; false when no way of locking worked.
    virtual bool lockSession() = 0;
    virtual void setClipboardText(const QString& text) = 0;
};
