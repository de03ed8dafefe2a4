#include <gtest/gtest.h>

#include "core/lists/contrast.h"
#include "core/lists/listfile.h"

using contrast::kReadable;
using contrast::ratio;
using contrast::readable;

namespace {
const std::uint32_t kWhite = listfile::rgb(255, 255, 255);
const std::uint32_t kBlack = 0;
const std::uint32_t kDarkBase = listfile::rgb(42, 42, 42);  // a dark theme's list
const std::uint32_t kSublist = listfile::rgb(180, 0, 0);
}  // namespace

TEST(Contrast, RatioFollowsTheGuidelinesFormula) {
    EXPECT_NEAR(ratio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ratio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(ratio(kSublist, kSublist), 1.0, 1e-9);
    // The guidelines' own example: #777777 on white is just below 4.5.
    EXPECT_NEAR(ratio(listfile::rgb(0x77, 0x77, 0x77), kWhite), 4.48, 0.01);
}

TEST(Contrast, ColoursThatReadAlreadyAreKept) {
    EXPECT_EQ(readable(kSublist, kWhite), kSublist);
    EXPECT_EQ(readable(listfile::rgb(0, 110, 0), kWhite), listfile::rgb(0, 110, 0));
    EXPECT_EQ(readable(kWhite, kDarkBase), kWhite);
}

TEST(Contrast, DarkColoursOnADarkListAreLightenedJustEnough) {
    for (const std::uint32_t c : {kSublist, listfile::rgb(0, 0, 128), kBlack}) {
        const std::uint32_t shown = readable(c, kDarkBase);
        EXPECT_GE(ratio(shown, kDarkBase), kReadable) << c;
        // Lighter, not white: the entry keeps a trace of its own colour.
        EXPECT_GT(contrast::luminance(shown), contrast::luminance(c)) << c;
        EXPECT_LT(ratio(shown, kDarkBase), 5.0) << c;
    }
    // The sublists' red stays red.
    const std::uint32_t red = readable(kSublist, kDarkBase);
    EXPECT_GT(red & 0xFF, (red >> 8) & 0xFF);
}

TEST(Contrast, LightColoursOnALightListAreDarkened) {
    const std::uint32_t yellow = listfile::rgb(255, 255, 0);
    const std::uint32_t shown = readable(yellow, kWhite);
    EXPECT_GE(ratio(shown, kWhite), kReadable);
    EXPECT_LT(contrast::luminance(shown), contrast::luminance(yellow));
    // The pale yellow of the quick search darkens a dark theme's light text.
    const std::uint32_t pale = listfile::rgb(255, 255, 208);
    EXPECT_GE(ratio(readable(listfile::rgb(220, 220, 220), pale), pale), kReadable);
}

TEST(Contrast, AMiddleGreyBackgroundStillGetsReadableText) {
    for (int grey : {110, 118, 128, 140}) {
        const std::uint32_t bg = listfile::rgb(grey, grey, grey);
        EXPECT_GE(ratio(readable(bg, bg), bg), kReadable) << grey;
    }
}

namespace {
// The modes' colours on a light palette: quick search, file search, edit
// mode, and the grey left after edit mode.
const std::uint32_t kModes[] = {listfile::rgb(255, 255, 208), listfile::rgb(192, 255, 192),
                                listfile::rgb(213, 193, 193), listfile::rgb(191, 191, 191)};
int red(std::uint32_t c) {
    return int(c & 0xFF);
}
int green(std::uint32_t c) {
    return int((c >> 8) & 0xFF);
}
int blue(std::uint32_t c) {
    return int((c >> 16) & 0xFF);
}
}  // namespace

TEST(ModeShade, ALightPaletteDrawsTheModeColourItself) {
    for (const std::uint32_t mode : kModes) {
        EXPECT_EQ(contrast::modeShade(mode, kWhite, kBlack), mode);
        EXPECT_EQ(contrast::modeShade(mode, listfile::rgb(240, 240, 240), kBlack), mode);
    }
}

TEST(ModeShade, DarkPalettesGetADarkShadeOfTheSameHueUnderReadableText) {
    const std::uint32_t bases[] = {kDarkBase, listfile::rgb(0x3d, 0x3d, 0x3d), kBlack,
                                   listfile::rgb(100, 100, 110)};
    const std::uint32_t texts[] = {kWhite, listfile::rgb(220, 220, 220)};
    for (const std::uint32_t base : bases) {
        for (const std::uint32_t text : texts) {
            for (const std::uint32_t mode : kModes) {
                const std::uint32_t shade = contrast::modeShade(mode, base, text);
                SCOPED_TRACE(testing::Message() << std::hex << mode << " on " << base);
                EXPECT_GE(ratio(text, shade), kReadable);
                // The mode is told from the plain list: never darker than it,
                // unless the text asks for that.
                if (ratio(text, base) >= kReadable * 1.2 && base != kBlack) {
                    EXPECT_GE(contrast::luminance(shade), contrast::luminance(base));
                }
            }
            // Each hue stays: yellow, green, and the pink of edit mode.
            const std::uint32_t yellow = contrast::modeShade(kModes[0], base, text);
            const std::uint32_t green_ = contrast::modeShade(kModes[1], base, text);
            const std::uint32_t pink = contrast::modeShade(kModes[2], base, text);
            if (base == kBlack) continue;  // at black the colours themselves are near black
            EXPECT_EQ(red(yellow), green(yellow));
            EXPECT_GT(green(yellow), blue(yellow) + 30);
            EXPECT_GT(green(green_), red(green_) + 40);
            EXPECT_EQ(red(green_), blue(green_));
            EXPECT_GT(red(pink), green(pink) + 15);
            EXPECT_EQ(green(pink), blue(pink));
        }
    }
}

TEST(ModeShade, EntryColoursStayLegibleOnTheDarkShades) {
    for (const std::uint32_t mode : kModes) {
        const std::uint32_t shade = contrast::modeShade(mode, kDarkBase, kWhite);
        for (const std::uint32_t c : {kSublist, listfile::rgb(0, 0, 128), kBlack, kWhite}) {
            const std::uint32_t shown = readable(c, shade);
            EXPECT_GE(ratio(shown, shade), kReadable) << std::hex << c << " on " << shade;
        }
        const std::uint32_t sublist = readable(kSublist, shade);
        EXPECT_GT(red(sublist), green(sublist) + 40);
    }
}
