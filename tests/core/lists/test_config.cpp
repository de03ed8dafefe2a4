/*
 * Checks the settings file format in both directions: lines() turns a Config into ten text lines,
 * and apply() reads such lines back into a Config and returns Effects for the caller to act on.
 * Line order is fixed: the search paths first, then the Hotkey line, four 0/1 flags, SideBar, Auto
 * Show/Hide, QuickSearch and Editor. The tests cover round trips, the default output, hotkey
 * parsing, short and long files, case rules and the settings a second read leaves alone.
 */
#include <gtest/gtest.h>

#include "core/lists/config.h"
#include "core/lists/textfile.h"

using configfile::apply;
using configfile::lines;

TEST(ConfigFile, EveryOptionOnRoundTrips) {
    Config c;
    c.fsSearchPaths = "/home/u/docs;/srv/share";
    c.hotkeyCode = 'K';
    c.window2Mouse = c.hoverSelect = c.hideWhenRecalled = c.pageKeysAsArrows = true;
    c.sidebarPosition = 3;
    c.autoShowHide = c.quickSearch = true;
    c.editor = "/usr/bin/gedit";
    // The second argument says whether the sidebar is shown; only then is sidebarPosition written,
    // here as "SideBar=3" at index 6.
    const QStringList file = lines(c, true);
    ASSERT_EQ(file.size(), 10);
    EXPECT_EQ(file[1], "Hotkey=K");
    EXPECT_EQ(file[6], "SideBar=3");
    Config back;
    // showSidebar comes back true because the SideBar value is nonzero, and autoShowHide mirrors
    // the flag that was read.
    const configfile::Effects fx = apply(file, back);
    EXPECT_EQ(back.fsSearchPaths, c.fsSearchPaths);
    EXPECT_EQ(back.hotkeyCode, 'K');
    EXPECT_TRUE(back.window2Mouse && back.hoverSelect && back.hideWhenRecalled &&
                back.pageKeysAsArrows && back.autoShowHide && back.quickSearch);
    EXPECT_EQ(back.sidebarPosition, 3);
    EXPECT_EQ(back.editor, c.editor);
    EXPECT_TRUE(fx.showSidebar);
    EXPECT_TRUE(fx.autoShowHide);
}

TEST(ConfigFile, DefaultsAsWritten) {
    Config c;
    const QStringList file = lines(c, false);
    EXPECT_EQ(file,
              (QStringList{"Desktop;My Documents;Start Menu", "Hotkey=", "Window2mouse=0",
                           "Hover select=0", "Hide when recalled=0", "Use page up/down as arrows=0",
                           "SideBar=0", "Auto Show/Hide=0", "QuickSearch=0", "Editor="}));
    Config back;
    // A nonzero preset shows that an empty "Hotkey=" clears the key to 0 instead of leaving it as
    // it was.
    back.hotkeyCode = 99;
    apply(file, back);
    EXPECT_EQ(back.hotkeyCode, 0);
    EXPECT_EQ(back.fsSearchPaths, "Desktop;My Documents;Start Menu");
    // A hidden sidebar is never written, whatever its position.
    c.sidebarPosition = 2;
    EXPECT_EQ(lines(c, false)[6], "SideBar=0");
}

TEST(ConfigFile, HotkeyLineRules) {
    Config c;
    apply({"", "hotkey=k"}, c);
    // The key name matches in any case and the letter is upper-cased: "k" reads as 75, the code of
    // 'K'.
    EXPECT_EQ(c.hotkeyCode, 75);
    apply({"", "Hotkey="}, c);  // ends after "=": no hotkey
    EXPECT_EQ(c.hotkeyCode, 0);
    c.hotkeyCode = 75;
    apply({"", QStringLiteral("Hotkey=") + QChar(0)}, c);  // as older files have it
    EXPECT_EQ(c.hotkeyCode, 0);
    c.hotkeyCode = 75;
    // A misspelt key name is not recognised, and the hotkey is still cleared to 0 instead of
    // keeping 75.
    apply({"", "Hotkeys=K"}, c);
    EXPECT_EQ(c.hotkeyCode, 0);
    // A character beyond one UTF-16 unit names no key; the line written for
    // it reads back as the same setting.
    apply({"", QString::fromUtf8("Hotkey=\xF0\x9F\x98\x80")}, c);
    // The emoji takes two UTF-16 units, so it names no key and the hotkey becomes 0.
    EXPECT_EQ(c.hotkeyCode, 0);
    // Encoding to bytes and splitting again imitates a save followed by a load.
    const QStringList written = textfile::splitLines(textfile::encodeLines(lines(c, false)));
    Config again;
    again.hotkeyCode = 75;
    // The 75 preset proves that the reloaded line clears the key rather than being skipped.
    apply(written, again);
    EXPECT_EQ(again.hotkeyCode, 0);
}

TEST(ConfigFile, CommasAndQuotesStayInTheirLine) {
    Config c;
    const QStringList file{"/data/a,b;\"/quoted\" dir",
                           "Hotkey=J",
                           "Window2mouse=1",
                           "Hover select=1",
                           "Hide when recalled=0",
                           "Use page up/down as arrows=1",
                           "SideBar=0",
                           "Auto Show/Hide=0",
                           "QuickSearch=1",
                           "Editor=/opt/my, \"editor\""};
    // Each line is taken whole, so commas and quotes never split a value or shift the lines after
    // it.
    apply(file, c);
    EXPECT_EQ(c.fsSearchPaths, "/data/a,b;\"/quoted\" dir");
    EXPECT_EQ(c.hotkeyCode, 'J');
    EXPECT_TRUE(c.window2Mouse);
    EXPECT_TRUE(c.hoverSelect);
    EXPECT_TRUE(c.pageKeysAsArrows);
    EXPECT_TRUE(c.quickSearch);
    EXPECT_EQ(c.editor, "/opt/my, \"editor\"");
}

TEST(ConfigFile, ShortAndLongFiles) {
    Config empty;
    // An empty file leaves the hotkey at 0 and editor at notepad.exe.
    apply({}, empty);
    EXPECT_EQ(empty.hotkeyCode, 0);
    EXPECT_EQ(empty.editor, "notepad.exe");

    Config three;
    three.window2Mouse = false;
    apply({"/p", "Hotkey=Q", "Window2mouse=1"}, three);
    EXPECT_EQ(three.fsSearchPaths, "/p");
    EXPECT_EQ(three.hotkeyCode, 'Q');
    EXPECT_TRUE(three.window2Mouse);
    // Missing lines leave their flags unset, and a file without an Editor line still ends with
    // notepad.exe.
    EXPECT_FALSE(three.hoverSelect);
    EXPECT_EQ(three.editor, "notepad.exe");

    Config nine;
    QStringList file = lines(Config{}, false);
    file.removeLast();
    apply(file, nine);
    EXPECT_EQ(nine.editor, "notepad.exe");

    Config forty;
    QStringList big = lines(Config{}, false);
    big[9] = "Editor=/usr/bin/vim";
    // Only the tenth line is read as the editor, so the thirty later Editor lines change nothing.
    for (int i = 0; i < 30; ++i) big << "Editor=/ignored";
    apply(big, forty);
    EXPECT_EQ(forty.editor, "/usr/bin/vim");
}

TEST(ConfigFile, ValuesCompareExactlyAfterCase) {
    Config c;
    // Names match in any case, but the value must be exactly "1": the spaces around "=" and the
    // trailing space leave these flags false.
    apply({"", "", "WINDOW2MOUSE=1", "hover select = 1", "Hide when recalled=1 "}, c);
    EXPECT_TRUE(c.window2Mouse);
    EXPECT_FALSE(c.hoverSelect);
    EXPECT_FALSE(c.hideWhenRecalled);
}

TEST(ConfigFile, SecondReadKeepsSomeSettings) {
    Config c;
    c.window2Mouse = true;
    c.sidebarPosition = 2;
    QStringList file = lines(Config{}, false);  // Window2mouse=0, SideBar=0
    // Lines reading 0 do not clear window2Mouse or the sidebar position on a second read, and
    // showSidebar comes back false.
    const configfile::Effects fx = apply(file, c);
    EXPECT_TRUE(c.window2Mouse);
    EXPECT_EQ(c.sidebarPosition, 2);
    EXPECT_FALSE(fx.showSidebar);
    file[6] = "SideBar=9";
    // An unrecognised SideBar value still reports the sidebar as shown and keeps position 2.
    EXPECT_TRUE(apply(file, c).showSidebar);  // unrecognised: position kept
    EXPECT_EQ(c.sidebarPosition, 2);
}
