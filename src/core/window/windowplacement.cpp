/*
 * Keeps the client rectangles recently asked of the window manager so that late reports can be
 * told from real changes: asked() queues requests, clientRect() matches reports against those
 * still within kReportDelayMs, and hidden() and shown() hold the rectangle while the window is
 * hidden.
 */
#include "core/window/windowplacement.h"

#include <utility>

QRect WindowPlacement::clientRect(const QRect& reported, qint64 nowMs) const {
    if (hiddenAt_) return *hiddenAt_;
    if (asked_.isEmpty() || reported == asked_.last().rect) return reported;
    // Position and size may be reported apart, each from another request.
    bool position = false, size = false;
    for (const AskedRect& a : asked_) {
        // Position and size may match different fresh requests.
        if (nowMs - a.at >= kReportDelayMs) continue;
        position = position || a.rect.topLeft() == reported.topLeft();
        size = size || a.rect.size() == reported.size();
    }
    if (position && size) return asked_.last().rect;
    // A report matching no fresh request means the window was changed from outside, so the history
    // is dropped.
    asked_.clear();
    return reported;
}

void WindowPlacement::asked(const QRect& current, const QRect& wanted, qint64 nowMs) {
    while (!asked_.isEmpty() && nowMs - asked_.first().at >= kReportDelayMs) asked_.removeFirst();
    // The standing rectangle is queued first, so a late report of it still counts as known.
    if (asked_.isEmpty()) asked_ << AskedRect{current, nowMs};
    asked_ << AskedRect{wanted, nowMs};
    newest_ = AskedRect{wanted, nowMs};
    // While hidden, the newest request is what showing restores.
    if (hiddenAt_) hiddenAt_ = wanted;
}

void WindowPlacement::hidden(const QRect& rect) {
    hiddenAt_ = rect;
}

std::optional<QRect> WindowPlacement::shown(const QRect& held) {
    const std::optional<QRect> at = std::exchange(hiddenAt_, std::nullopt);
    if (!at || *at == held) return std::nullopt;
    return at;
}

std::optional<QRect> WindowPlacement::pending(qint64 nowMs) const {
    if (!newest_ || nowMs - newest_->at >= kReportDelayMs) return std::nullopt;
    return newest_->rect;
}
