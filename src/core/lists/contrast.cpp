#include "core/lists/contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

int channel(std::uint32_t color, int shift) {
    return int((color >> shift) & 0xFF);
}

double linear(int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

std::uint32_t value(int r, int g, int b) {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

// `color` moved the fraction `t` of the way towards `end`, each channel
// rounded away from the start so that the step is never smaller than asked.
std::uint32_t blend(std::uint32_t color, int end, double t) {
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int from = channel(color, 8 * i);
        const double to = from + (end - from) * t;
        c[i] = int(end > from ? std::ceil(to) : std::floor(to));
    }
    return value(c[0], c[1], c[2]);
}

// The least blend towards `end` (0 or 255) that reads on `background`, or
// nothing when even `end` itself does not.
bool towards(std::uint32_t text, std::uint32_t background, int end, std::uint32_t& out) {
    if (ratio(value(end, end, end), background) < kReadable) return false;
    double lo = 0, hi = 1;
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        (ratio(blend(text, end, mid), background) >= kReadable ? hi : lo) = mid;
    }
    out = blend(text, end, hi);
    return true;
}

}  // namespace

double luminance(std::uint32_t color) {
    return 0.2126 * linear(channel(color, 0)) + 0.7152 * linear(channel(color, 8)) +
           0.0722 * linear(channel(color, 16));
}

double ratio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

std::uint32_t readable(std::uint32_t text, std::uint32_t background) {
    text &= 0xFFFFFFu;
    if (ratio(text, background) >= kReadable) return text;
    const bool dark = isDark(background);
    const int first = dark ? 255 : 0, second = dark ? 0 : 255;
    std::uint32_t out = text;
    if (towards(text, background, first, out) || towards(text, background, second, out)) return out;
    return ratio(0xFFFFFFu, background) >= ratio(0, background) ? 0xFFFFFFu : 0u;
}

bool isDark(std::uint32_t background) {
    return ratio(background, 0) < ratio(background, 0xFFFFFFu);
}

std::uint32_t modeShade(std::uint32_t mode, std::uint32_t base, std::uint32_t text) {
    mode &= 0xFFFFFFu;
    if (!isDark(base)) return mode;
    // As far above the dark list as the mode stands below a white one...
    double target = (luminance(base) + 0.05) * ratio(mode, 0xFFFFFFu) - 0.05;
    // ...and dark enough for the palette's text.
    target = std::min(target, (luminance(text) + 0.05) / kReadable - 0.05);
    // The mode colour shifted by `by` on every channel, clipped to 0..255:
    // its luminance grows with `by`.
    auto shifted = [mode](int by) {
        int c[3];
        for (int i = 0; i < 3; ++i) c[i] = std::clamp(channel(mode, 8 * i) + by, 0, 255);
        return value(c[0], c[1], c[2]);
    };
    int lo = -255, hi = 0;  // shifted(lo) is black: at or below any target
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (luminance(shifted(mid)) <= target)
            lo = mid;
        else
            hi = mid - 1;
    }
    return shifted(lo);
}

}  // namespace contrast
