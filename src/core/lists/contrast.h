#pragma once

#include <cstdint>

// Legibility of an entry's text colour on the list's background, by the
// contrast ratio of the Web Content Accessibility Guidelines. Colours are
// colour values: red + 256 × green + 65536 × blue.
namespace contrast {

// The least ratio at which ordinary text reads well.
constexpr double kReadable = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double luminance(std::uint32_t color);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ratio(std::uint32_t a, std::uint32_t b);

// The colour to draw `text` in on `background`: `text` itself when it reads
// well; otherwise `text` blended towards white on a dark background (towards
// black on a light one) just far enough to reach kReadable. Where that
// direction cannot reach it the other is tried, and failing both the end
// that reads better is taken.
std::uint32_t readable(std::uint32_t text, std::uint32_t background);

// True for a background darker than the middle grey, by luminance: light
// text reads better on it than dark text.
bool isDark(std::uint32_t background);

// The background a view's mode colour (the pale yellow of the quick search,
// the green of the file search, the tint of edit mode) is drawn in, on a
// palette whose list background is `base` and whose text is `text`. On a
// light palette it is the mode colour itself. On a dark one it is the mode
// colour with every channel lowered by one amount, so its hue and strength
// of colour stay, down to where it stands as far above `base` as the mode
// colour stands below white; never so light that `text` reads below
// kReadable on it.
std::uint32_t modeShade(std::uint32_t mode, std::uint32_t base, std::uint32_t text);

}  // namespace contrast
