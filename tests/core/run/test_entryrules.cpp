/*
 * Checks the plain rules behind starting a row. fieldsOf takes filename, path and arguments from
 * its three arguments, or from the row's own fields when the first argument is a whole
 * tab-separated result line. The remaining functions decide whether a row is a sublist or a
 * shortcut, join paths, build the status and not-found texts, find a path to copy, map a pointer
 * position to a row and build argument strings.
 */
#include <gtest/gtest.h>

#include "qtprinters.h"

#include "core/run/entryrules.h"

using namespace entryrules;

TEST(EntryRules, RowShapesGiveFilenamePathAndArguments) {
    EntryFields list = fieldsOf("x.sh", "/opt/x/", "-v");
    EXPECT_EQ(list.filename, "x.sh");
    EXPECT_EQ(list.path, "/opt/x/");
    EXPECT_EQ(list.arguments, "-v");

    // A result row carries its source line: fields counted from the title.
    EntryFields full = fieldsOf("Tool\ttool\t/opt/\t--fast\t0,0,0\tBold", "ignored", "ignored");
    EXPECT_EQ(full.filename, "tool");
    EXPECT_EQ(full.path, "/opt/");
    EXPECT_EQ(full.arguments, "--fast");
    // A two-field line has a filename only, so path and arguments come back empty.
    EntryFields two = fieldsOf("Doc\t/home/u/doc.txt", "", "");
    EXPECT_EQ(two.filename, "/home/u/doc.txt");
    EXPECT_EQ(two.path, "");
    EXPECT_EQ(two.arguments, "");
    EntryFields three = fieldsOf("Doc\tdoc.txt\t/home/u/", "", "");
    EXPECT_EQ(three.path, "/home/u/");
    EXPECT_EQ(three.arguments, "");
}

TEST(EntryRules, SublistRowsAreEmptyFilenamesOrSublistLines) {
    EXPECT_TRUE(isSublistRow(""));
    EXPECT_TRUE(isSublistRow("Tools\t\t\t\t\t"));
    // A result line counts as a sublist only with six fields and an empty filename; five fields
    // are not enough.
    EXPECT_FALSE(isSublistRow("Tools\t\t\t\t"));
    EXPECT_FALSE(isSublistRow("tool.sh"));
    EXPECT_FALSE(isSublistRow("Tool\ttool\t\t\t\t"));
}

TEST(EntryRules, FullPathAndShortcutRows) {
    EXPECT_EQ(fullPath("/apps/x", "/other/"), "/apps/x");
    EXPECT_EQ(fullPath("x", "/other/"), "/other/x");
    // Path is run together with Filename, as stored.
    EXPECT_EQ(fullPath("x", "/other"), "/otherx");

    // ".lnk" counts even when another extension follows it, while ".desktop" counts only at the
    // end; case is ignored for both.
    EXPECT_TRUE(isShortcutRow("a.lnk.txt"));
    EXPECT_TRUE(isShortcutRow("Editor.LNK"));
    EXPECT_TRUE(isShortcutRow("org.gnome.Calc.Desktop"));
    EXPECT_FALSE(isShortcutRow("notes.desktop.txt"));
    EXPECT_FALSE(isShortcutRow("calc.exe"));
}

TEST(EntryRules, TextsShownAboutALaunch) {
    // The name is upper-cased and follows two spaces.
    EXPECT_EQ(launchingText("Calc.exe"), "LAUNCHING  CALC.EXE");
    EXPECT_EQ(retryName("/apps/tools/tool"), "tool");
    EXPECT_EQ(retryName("tool"), "tool");
    // Parts are joined with CRLF, the path and the name each indented by one space; true adds the
    // closing question.
    EXPECT_EQ(notFoundText("/apps/", "tool", true),
              "Check path:\r\n /apps/\r\nand name:\r\n tool\r\nLook for it now?");
    EXPECT_EQ(notFoundText("", "tool", false), "Check path:\r\n \r\nand name:\r\n tool");
}

TEST(EntryRules, CopyablePathOfListRowsAndResults) {
    EXPECT_EQ(copyablePath("app", "/tools/"), "/tools/app");
    EXPECT_EQ(copyablePath("/tools/app", "/elsewhere/"), "/tools/app");
    // A bare program name, an address without a Path, a sublist: nothing.
    EXPECT_EQ(copyablePath("gedit", ""), std::nullopt);
    EXPECT_EQ(copyablePath("", ""), std::nullopt);
    EXPECT_EQ(copyablePath("https://example.org/a", "/x/"), std::nullopt);
    // Result rows: two fields give the Filename even without a folder.
    EXPECT_EQ(copyablePath("Doc\tdoc.txt", ""), "doc.txt");
    EXPECT_EQ(copyablePath("Doc\tdoc.txt\t/home/u/", ""), "/home/u/doc.txt");
    EXPECT_EQ(copyablePath("Doc\t/abs/doc.txt\t/home/u/", ""), "/abs/doc.txt");
    EXPECT_EQ(copyablePath("Tools\t\t\t\t\t", ""), std::nullopt);

    EXPECT_EQ(folderOf("/home/u/doc.txt"), "/home/u/");
    EXPECT_EQ(folderOf("doc.txt"), "");
}

TEST(EntryRules, RowUnderThePointerRoundsUp) {
    // Rows are 240 units tall and the index is ceil(y / 240) - 1: 0.5 gives 0, 240 gives 0, 240.5
    // gives 1, and 0 or less gives -1.
    EXPECT_EQ(rowIndexAt(0), -1);
    EXPECT_EQ(rowIndexAt(0.5f), 0);
    EXPECT_EQ(rowIndexAt(240), 0);
    EXPECT_EQ(rowIndexAt(240.5f), 1);
    EXPECT_EQ(rowIndexAt(250), 1);
    EXPECT_EQ(rowIndexAt(480), 1);
    EXPECT_EQ(rowIndexAt(-100), -1);
}

TEST(EntryRules, ArgumentsForPendixAndJoinedShortcutArguments) {
    // The fixed prefix is followed by path plus filename, one space and the arguments.
    EXPECT_EQ(pendixArguments("/opt/", "tool", "-x"), "/300 /quit /cmd:/opt/tool -x");
    // The sublist line keeps its tabs, and the space is written even when there are no arguments.
    EXPECT_EQ(pendixArguments("", "Tools\t\t\t\t\t", ""), "/300 /quit /cmd:Tools\t\t\t\t\t ");
    EXPECT_EQ(joinArguments("--new-window", "file.txt"), "--new-window file.txt");
    // The space is added only when both parts are non-empty.
    EXPECT_EQ(joinArguments("", "file.txt"), "file.txt");
    EXPECT_EQ(joinArguments("--new-window", ""), "--new-window");
}
