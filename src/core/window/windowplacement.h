#pragma once

#include <QList>
#include <QMarginsF>
#include <QRect>

#include <optional>

#include "core/window/placement.h"

// What the main window knows of its own place on the screen: the frame the
// window manager puts around it, the client rectangles lately asked of the
// window manager, and the work area the rules place it in.
//
// A window manager carries out geometry requests one after the other and
// reports each; the report of an earlier request can arrive after a newer
// request was made. Such a late report is not the window's geometry: the
// newest request is, until the window manager or the user changes the
// window to something not asked for.
class WindowPlacement {
public:
    // The frame as last seen, in logical pixels; none until the window
    // manager framed the window.
    const QMarginsF& frame() const { return frame_; }
    void setFrame(const QMarginsF& m) { frame_ = m; }

    // True once the window was fitted to a list: a changed frame fits it again.
    bool fitted() const { return fitted_; }
    void setFitted() { fitted_ = true; }

    // The outer rectangle in twips the rules last asked for.
    const placement::Rect& outer() const { return outer_; }
    void setOuter(const placement::Rect& r) { outer_ = r; }

    // The work area in twips, as last read.
    const placement::Rect& work() const { return work_; }
    void setWork(const placement::Rect& w) { work_ = w; }

    // The client rectangle the window has: `reported` unless that is a late
    // report of an earlier request. `nowMs` is the time since the system started.
    // While the window is hidden, the rectangle it was hidden at or asked
    // since, whatever is reported.
    QRect clientRect(const QRect& reported, qint64 nowMs) const;
    // The newest client rectangle asked, while its report may still be on
    // its way, whatever was reported meanwhile; none otherwise.
    std::optional<QRect> pending(qint64 nowMs) const;
    // Records that `wanted` is asked while the window stands at `current`.
    void asked(const QRect& current, const QRect& wanted, qint64 nowMs);

    // Nobody moves or resizes a hidden window: a rectangle reported while it
    // is hidden is a report of a request made before, however late it comes
    // (a window manager may carry out a request of a window it no longer
    // shows). The window hides standing at `rect`.
    void hidden(const QRect& rect);
    // The window is shown again holding `held`: the rectangle to ask first
    // when it is not the one it was hidden at or asked since.
    std::optional<QRect> shown(const QRect& held);

    // How long a window manager may take to report a request.
    static constexpr qint64 kReportDelayMs = 3000;

private:
    struct AskedRect {
        QRect rect;
        qint64 at;
    };
    // Oldest first. A report that matches no request forgets them all.
    mutable QList<AskedRect> asked_;
    std::optional<AskedRect> newest_;
    // While hidden: the rectangle the window is to have when shown.
    std::optional<QRect> hiddenAt_;
    QMarginsF frame_;
    bool fitted_ = false;
    placement::Rect work_;
    placement::Rect outer_;
};
