#pragma once

#include <QMargins>

class QWidget;

// Requests to the window manager about the launcher's own windows.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    // Brings `w` to the front with the keyboard focus; true when it is active
    // or the window manager has taken the request to make it so.
    virtual bool activateWindow(QWidget* w) = 0;
    // True when `w` is the desktop's active window now (the window manager
    // may know before the application does).
    virtual bool isForegroundWindow(QWidget* w) = 0;
    virtual void setTopmost(QWidget* w, bool on) = 0;
    // Asks that the not yet shown window `w` be left out of task bars and
    // pagers.
    virtual void keepOutOfTaskbar(QWidget* w) = 0;
    // The window manager's decoration around the shown window `w`, in
    // pixels; null while it is not known (not framed yet, or hidden).
    virtual QMargins frameMargins(QWidget* w) = 0;
};
