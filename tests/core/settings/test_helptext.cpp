/*
 * Checks the help text built from a version and a home page: how many lines it has, fixed lines at
 * known positions, that no Windows-only words appear, and how the lines are joined into one text.
 */
#include <gtest/gtest.h>

#include "core/settings/helptext.h"

TEST(HelpText, LinesAndBlocks) {
    const QStringList l = helptext::lines("1.2.3", "https://example.org/brennomix");
    // With a home page there are 49 lines, and 48 without one, so the address adds exactly one
    // line, the last.
    ASSERT_EQ(l.size(), 49);
    EXPECT_EQ(l[0], "Brennomix version:1.2.3    Latest version at https://example.org/brennomix");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[7], "Left click to run an item. Hold control key to run multiple items.");
    // The help names what a Linux desktop has: no Start menu, Notepad or
    // Windows key.
    for (const char* windowsWord : {"start menu", "notepad", "winkey", "my documents", "windows-"})
        EXPECT_FALSE(l.join('\n').contains(windowsWord, Qt::CaseInsensitive)) << windowsWord;
    EXPECT_EQ(l[22], "");
    EXPECT_EQ(l[23], "Command line arguments:");
    EXPECT_EQ(l[33], "Other keyboard shortcuts:");
    EXPECT_EQ(l[47], " Ctrl+` or ctrl+shift+` Opens an alternate Run dialog");
    EXPECT_EQ(l[48], "Latest version: https://example.org/brennomix");
    const QString text = helptext::text("1.2.3", "https://example.org/brennomix");
    // 48 separators for 49 lines: CRLF goes between lines and none follows the last one.
    EXPECT_EQ(text.count("\r\n"), 48);
    EXPECT_TRUE(text.endsWith("https://example.org/brennomix"));
}

TEST(HelpText, WithoutAHomePageNoAddressIsShown) {
    const QStringList l = helptext::lines("0.1.0", QString());
    ASSERT_EQ(l.size(), 48);
    EXPECT_EQ(l[0], "Brennomix version:0.1.0");
    EXPECT_FALSE(l.join("\n").contains("Latest version"));
    // Only checks that version() has three dot-separated parts.
    EXPECT_EQ(helptext::version().count('.'), 2);
}
