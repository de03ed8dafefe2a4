/*
 * Pure geometry helpers for the main window, converting between pixels and twips and applying the
 * placement rules. outerRect and clientRect are inverse conversions: the first rounds
 * frame-widened pixels to twips, the second turns twips back into whole client pixels with halves
 * down. The others take twip rectangles from callers and return positions, sizes or rows without
 * touching any window.
 */
#include "core/window/placement.h"

#include <algorithm>
#include <cmath>

#include "core/lists/listfile.h"

namespace placement {

int roundTwips(double v) {
    return int(listfile::roundHalfEven(v));
}

Rect workAreaTwips(const QRect& pixels, double twipsPerPixelX, double twipsPerPixelY) {
    return {roundTwips(pixels.left() * twipsPerPixelX), roundTwips(pixels.top() * twipsPerPixelY),
            roundTwips(pixels.width() * twipsPerPixelX),
            roundTwips(pixels.height() * twipsPerPixelY)};
}

Rect outerRect(const QRect& client, const QMarginsF& frame, double twipsPerPixelX,
               double twipsPerPixelY) {
    // Edges are summed in fractional pixels before scaling, so a frame ending inside a screen
    // pixel is rounded only once, in the width and height.
    const double left = client.x() - frame.left(), top = client.y() - frame.top();
    const double right = client.x() + client.width() + frame.right();
    const double bottom = client.y() + client.height() + frame.bottom();
    return {roundTwips(left * twipsPerPixelX), roundTwips(top * twipsPerPixelY),
            roundTwips((right - left) * twipsPerPixelX),
            roundTwips((bottom - top) * twipsPerPixelY)};
}

namespace {
// Twips and frames give pixels a little off the half they stand for; this
// much either side of a half counts as a half.
constexpr double kHalfSlack = 0.1;
// `v` pixels to the nearest whole pixel, halves down.
int halfDown(double v) {
    // With the 0.1 slack, 10.5 and 10.55 give 10, 10.4 gives 10, and 10.7 gives 11.
    return int(std::ceil(v - 0.5 - kHalfSlack));
}
}  // namespace

QRect clientRect(const Rect& outer, const QMarginsF& frame, double twipsPerPixelX,
                 double twipsPerPixelY) {
    // Width and height are clamped to at least 1 pixel, so a frame wider than the outer rectangle
    // still gives a valid client area.
    const int width =
        std::max(1, halfDown(outer.width / twipsPerPixelX - frame.left() - frame.right()));
    const int height =
        std::max(1, halfDown(outer.height / twipsPerPixelY - frame.top() - frame.bottom()));
    // Placed by its right and bottom edges, which the rules put on the work
    // area's edges.
    const int right = halfDown(outer.right() / twipsPerPixelX - frame.right());
    const int bottom = halfDown(outer.bottom() / twipsPerPixelY - frame.bottom());
    // Left and top come from the rounded right and bottom edges minus the rounded size, not from
    // the outer left and top.
    return {right - width, bottom - height, width, height};
}

QPoint underPointer(const QPoint& pointerPixels, double twipsPerPixelX, double twipsPerPixelY,
                    const Rect& window, const Rect& work) {
    int top = roundTwips(pointerPixels.y() * twipsPerPixelY - window.height / 2.0);
    int left = roundTwips(pointerPixels.x() * twipsPerPixelX - window.width / 2.0);
    if (top < work.top) top = work.top + 10;
    if (left < work.left) left = work.left + 10;
    // Example: work bottom 9000, window height 3390, centred top 7000; 7000+3390 passes 9000, so
    // top becomes 9000−3390−30 = 5580.
    if (top + window.height > work.bottom()) top = work.bottom() - window.height - 30;
    if (left + window.width > work.right()) left = work.right() - window.width - 10;
    return {left, top};
}

QPoint bottomRight(const Rect& window, const Rect& work) {
    return {work.right() - window.width, work.bottom() - window.height};
}

Rect startWindow(const Rect& work) {
    // Starts at origin only to carry the size; bottomRight then supplies left and top.
    Rect r{0, 0, withinWork(minimumWidth(0), work.width),
           withinWork(minimumHeight(0), work.height)};
    const QPoint corner = bottomRight(r, work);
    r.left = corner.x();
    r.top = corner.y();
    return r;
}

int minimumHeight(int height) {
    return height < 3340 ? 3390 : height;
}

int minimumWidth(int width) {
    return width < 4575 ? 4650 : width;
}

int withinWork(int size, int workSize) {
    return workSize > 0 ? std::min(size, workSize) : size;
}

int fittedHeight(int entries, int frame, double rowTwips, double dpi, int workHeight) {
    // Example: 20 entries, rowTwips 240, frame 500, dpi 96 gives 4800+500+585 = 5885, capped by
    // workHeight.
    if (entries <= 10) return frame + 2955;
    const int height = roundTwips(rowTwips * entries + frame + dpi * 6.09375);
    return height > workHeight ? workHeight : height;
}

int fittedTop(const Rect& window, bool window2Mouse, const Rect& work) {
    // A window above the work area's top is as misplaced as one below its
    // bottom; on a monitor above the primary one the top edge is negative.
    if (!window2Mouse || window.bottom() > work.bottom() || window.top < work.top)
        return work.bottom() - window.height;
    return window.top;
}

bool listOverflows(double rowTwips, int entries, int listHeight) {
    return rowTwips * entries > listHeight;
}

int hoverRow(double y, double twipsPerPixelY, double rowPixels, int entries) {
    if (twipsPerPixelY <= 0 || rowPixels <= 0) return 0;
    // A y of zero gives ceil(0) = 0, lifted to row 1; y of 2.5 rows gives 3.
    int row = int(std::ceil(y / twipsPerPixelY / rowPixels));
    if (row < 1) row = 1;
    return row <= entries ? row : 0;
}

bool pointerOnWindow(const QPoint& pointer, int left, int top, int right, int bottom) {
    return left <= pointer.x() && pointer.x() <= right && top <= pointer.y() &&
           pointer.y() <= bottom;
}

Rect grownForNewEntry(const Rect& window, int entries) {
    if (window.top <= 0 || entries <= 10) return window;
    // Top moves up by the same 250 it grows, so the bottom edge stays put.
    return {window.left, window.top - 250, window.width, window.height + 250};
}

QRect dateLine(const QRect& list, int clientHeight, int lineHeight) {
    const int top = std::max(0, std::min(list.bottom() + 1, clientHeight - lineHeight));
    return {list.left(), top, list.width(), lineHeight};
}

}  // namespace placement
