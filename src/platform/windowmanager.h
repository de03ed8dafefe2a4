#pragma once

#include <QMarginsF>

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
    // Asks that the not yet shown window `w` be a strip at the screen's
    // edge, as a panel is: where it is put, over panels, never framed,
    // moved or kept out of the panels' room by the window manager, and left
    // out of task bars and pagers.
    virtual void keepAtScreenEdge(QWidget* w) = 0;
    // The window manager's decoration around the shown window `w`, in
    // logical pixels like the window's own geometry: fractions where the
    // screen's pixels are smaller than logical ones (a scale factor of 2
    // and a frame 5 pixels wide give 2.5). Null while it is not known (not
    // framed yet, or hidden).
    virtual QMarginsF frameMargins(QWidget* w) = 0;
};
