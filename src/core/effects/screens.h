#pragma once

#include <QPoint>
#include <QRect>

// The pointer and the screens, in pixels.
class Screens {
public:
    virtual ~Screens() = default;

    virtual QPoint cursorPos() = 0;
    virtual void setCursorPos(const QPoint& pos) = 0;
    // Available area (screen minus panels) of the screen holding `at`.
    virtual QRect workArea(const QPoint& at) = 0;
    // The whole screen holding `at`.
    virtual QRect screenGeometry(const QPoint& at) = 0;
    // Logical dots per inch of the screen holding `at`.
    virtual double screenDpiX(const QPoint& at) = 0;
    virtual double screenDpiY(const QPoint& at) = 0;
};
