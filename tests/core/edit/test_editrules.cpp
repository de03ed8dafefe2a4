// The editing rules that need no window.
#include <gtest/gtest.h>

#include "core/edit/editrules.h"
#include "core/run/commandline.h"
#include "qtprinters.h"

using namespace editrules;

namespace {

// A failed lookup is reported with the path. A default PathEntry is returned so that the caller's
// field checks still run.
PathEntry entry(const QString& p, bool isFile) {
    const std::optional<PathEntry> e = entryFromPath(p, isFile);
    EXPECT_TRUE(e.has_value()) << p.toStdString();
    return e.value_or(PathEntry{});
}

void expectEntry(const PathEntry& e, const QString& title, const QString& filename,
                 const QString& path) {
    EXPECT_EQ(e.title, title);
    EXPECT_EQ(e.filename, filename);
    EXPECT_EQ(e.path, path);
}

}  // namespace

TEST(EntryFromPath, FilesLoseTheirLastExtensionFoldersKeepTheirName) {
    // Only the last extension goes: archive.tar.gz keeps archive.tar. The path keeps its trailing
    // separator.
    expectEntry(entry("/usr/bin/gedit.sh", true), "gedit", "/usr/bin/gedit.sh", "/usr/bin/");
    expectEntry(entry("/data/archive.tar.gz", true), "archive.tar", "/data/archive.tar.gz",
                "/data/");
    expectEntry(entry("/data/My.Projects", false), "My.Projects", "/data/My.Projects", "/data/");
    // A path that cannot be examined counts as a folder.
    expectEntry(entry("/gone/report.pdf", false), "report.pdf", "/gone/report.pdf", "/gone/");
}

TEST(EntryFromPath, NamesWithoutAnExtensionAreKeptWhole) {
    expectEntry(entry("/usr/bin/gimp", true), "gimp", "/usr/bin/gimp", "/usr/bin/");
    // A leading dot does not start an extension. Spaces around the title are trimmed: " tool .sh"
    // gives "tool".
    expectEntry(entry("/home/u/.bashrc", true), ".bashrc", "/home/u/.bashrc", "/home/u/");
    expectEntry(entry("/opt/ tool .sh", true), "tool", "/opt/ tool .sh", "/opt/");
}

TEST(EntryFromPath, TrailingSeparatorsAddressesAndBareText) {
    // A path that ends in a separator is its own title and its own path. For an address the title
    // is the host and the path is empty. Bare text gets no title.
    expectEntry(entry("/", false), "/", "/", "/");
    expectEntry(entry("/srv/share/", false), "/srv/share/", "/srv/share/", "/srv/share/");
    expectEntry(entry("https://example.org/docs/page.html", false), "example.org",
                "https://example.org/docs/page.html", "");
    expectEntry(entry("notes", false), "", "notes", "");
    // An address with no path after the host, and empty text, give no entry at all.
    EXPECT_FALSE(entryFromPath("https://example.org", false));
    EXPECT_FALSE(entryFromPath("", false));
}

TEST(EntryFromPath, DesktopEntriesAreTheShortcuts) {
    // The .desktop suffix matches in any case. A bare name "desktop" without the dot does not.
    EXPECT_TRUE(isShortcutPath("/home/u/Desktop/Editor.desktop"));
    EXPECT_TRUE(isShortcutPath("/x/App.DESKTOP"));
    EXPECT_FALSE(isShortcutPath("/x/App.lnk"));
    EXPECT_FALSE(isShortcutPath("/x/desktop"));
}

TEST(DroppedPath, FirstLocalFileThenTextThenAddress) {
    const QList<QUrl> files{QUrl("file:///home/u/My%20Files/a%24b.txt"),
                            QUrl("file:///home/u/second.txt")};
    // Percent escapes in the file address are decoded, so %20 becomes a space and %24 becomes $.
    // Only the first file is used.
    EXPECT_EQ(droppedPath(files, "ignored"), "/home/u/My Files/a$b.txt");
    EXPECT_EQ(droppedPath({QUrl("https://x.org/a")}, "https://x.org/a\r\n"), "https://x.org/a");
    // Text gives its first non-blank line, trimmed. A tab inside text becomes a space.
    EXPECT_EQ(droppedPath({}, "\n  first line \nsecond"), "first line");
    EXPECT_EQ(droppedPath({QUrl("https://x.org/b")}, QString()), "https://x.org/b");
    EXPECT_EQ(droppedPath({}, "a\tb"), "a b");
    // A file keeps its exact name, so that adding it can refuse it.
    EXPECT_EQ(droppedPath({QUrl::fromLocalFile("/tmp/a\tb\nc")}, QString()), "/tmp/a\tb\nc");
    EXPECT_EQ(droppedPath({}, QString()), "");
    EXPECT_EQ(droppedPath({}, " \r\n "), "");
}

TEST(SublistNames, TheStemOpenedAndWhatCanNameAList) {
    // The stem is "m" followed by the name without its last extension: my.list gives mmy.
    EXPECT_EQ(sublistStem("Tools"), "mTools");
    EXPECT_EQ(sublistStem("my.list"), "mmy");
    EXPECT_TRUE(isValidSublistName("Games 2"));
    EXPECT_FALSE(isValidSublistName("a/b"));
    EXPECT_FALSE(isValidSublistName(QString("a") + QChar(u'\0')));
    EXPECT_FALSE(isValidSublistName("  "));
    // A name must hold something other than spaces and must not be just an extension.
    EXPECT_FALSE(isValidSublistName(".ini"));
}

TEST(Availability, EachViewEnablesItsCommands) {
    // The list view with entries enables every command. The empty list keeps only the list-level
    // ones, and search results enable none.
    const EditCommands all = commandsFor(EditView::ListWithEntries);
    EXPECT_TRUE(all.editList && all.browse && all.bold && all.color && all.rename && all.del &&
                all.edit && all.order && all.newList && all.args && all.browseFor);
    const EditCommands empty = commandsFor(EditView::EmptyList);
    EXPECT_TRUE(empty.browse && empty.editList && empty.order && empty.newList);
    EXPECT_FALSE(empty.bold || empty.color || empty.rename || empty.del || empty.edit ||
                 empty.args || empty.browseFor);
    const EditCommands results = commandsFor(EditView::SearchResults);
    EXPECT_FALSE(results.editList || results.browse || results.bold || results.color ||
                 results.rename || results.del || results.edit || results.order ||
                 results.newList || results.args || results.browseFor);
}

TEST(MoveTarget, OneRowAtATimeWithinTheList) {
    // One step up or down from the current row gives the target row. 0 means no move: above the
    // first row, below the last row, when the flag is false, or from row 0.
    EXPECT_EQ(moveTarget(5, 6, true, -1), 4);
    EXPECT_EQ(moveTarget(5, 6, true, +1), 6);
    EXPECT_EQ(moveTarget(1, 6, true, -1), 0);
    EXPECT_EQ(moveTarget(6, 6, true, +1), 0);
    EXPECT_EQ(moveTarget(3, 6, false, -1), 0);
    EXPECT_EQ(moveTarget(0, 6, true, +1), 0);
}

TEST(Colors, ChannelsValuesAndFields) {
    std::int16_t r = 0, g = 0, b = 0;
    // A code is r + 256·g + 65536·b. Here 0 + 32768 + 16711680 splits back into 0, 128, 255.
    EXPECT_TRUE(ColorCodeToRGB(0 + 256 * 128 + 65536 * 255, r, g, b));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 255);
    // Truncating division, remainders with the sign of the code.
    ColorCodeToRGB(-300, r, g, b);
    // For -300: -300 % 256 = -44, then -300 / 256 = -1 gives g = -1, and -1 / 256 = 0 gives b = 0.
    EXPECT_EQ(r, -44);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(b, 0);
    // colorValue clamps each channel to 0..255, so 300 counts as 255. colorField writes the value
    // given, unclamped.
    EXPECT_EQ(colorValue(300, 128, 0), 255u + 256u * 128u);
    EXPECT_EQ(colorField(300, 0, 7), "300,0,7");
    EXPECT_EQ(parseChannel(" 200 "), std::int16_t(200));
    EXPECT_EQ(parseChannel("32767"), std::int16_t(32767));
    // A channel must be a whole, non-negative number that fits std::int16_t, with surrounding
    // spaces allowed.
    for (const char* bad : {"", "abc", "12x", "1.5", "-1", "32768"})
        EXPECT_FALSE(parseChannel(bad)) << bad;
}

TEST(EditorCommand, TheFileStaysOneWordWhateverItHolds) {
    const QString file = "/home/u/my lists/it's \"$HOME\" `x`.ini";
    EXPECT_EQ(editorCommand("notepad", file), (QStringList{"notepad", file}));
    // A quoted program path becomes one word without its quotes. %f puts the file at that
    // position; without it the file goes last.
    EXPECT_EQ(editorCommand("\"/opt/My Editor/edit\" --new-window", file),
              (QStringList{"/opt/My Editor/edit", "--new-window", file}));
    EXPECT_EQ(editorCommand("code --wait %f --reuse", file),
              (QStringList{"code", "--wait", file, "--reuse"}));
    // An empty file adds no word. A quote left open, or a blank command, gives no command.
    EXPECT_EQ(editorCommand("gedit", ""), QStringList{"gedit"});
    EXPECT_TRUE(editorCommand("\"unclosed", file).isEmpty());
    EXPECT_TRUE(editorCommand("   ", file).isEmpty());
    // The command line handed to the platform splits back into those words.
    const QStringList words = editorCommand("kate -n", file);
    EXPECT_EQ(commandline::split(commandline::join(words)), words);
}

TEST(EditorCommand, TheEntrysPathAndTheNameOfItsFile) {
    // With a path, the entry's filename is used as it is. With an empty path, only its last
    // component is used.
    EXPECT_EQ(editorFile("/tools/app.cfg", "/tools/"), "/tools/app.cfg");
    EXPECT_EQ(editorFile("/tools/app.cfg", ""), "app.cfg");
    EXPECT_EQ(editorFile("notepad.exe", ""), "notepad.exe");
}

TEST(EntryFromPath, SeparatorsInANameBlankTheTitleAndRefuseThePath) {
    const PathEntry e = entry("/tmp/two\tcolumns\nreport.txt", true);
    // Tabs and line breaks in the name become spaces in the title, and the extension still goes. A
    // carriage return in a folder path does the same.
    expectEntry(e, "two columns report", "/tmp/two\tcolumns\nreport.txt", "/tmp/");
    EXPECT_EQ(entry("/tmp/dir\r/", false).title, "/tmp/dir /");
    // A path without tab, CR or LF gets no message; the empty text means it can be stored.
    EXPECT_EQ(unstorablePathText("/tmp/a b.txt"), "");
    for (const QString p : {"/tmp/a\tb", "/tmp/a\rb", "/tmp/a\nb"}) {
        const QString text = unstorablePathText(p);
        EXPECT_FALSE(text.isEmpty()) << p.toStdString();
        // The name is shown on one line, its separators spelled out.
        EXPECT_FALSE(text.section(u'\n', -1).contains(u'\t'));
        EXPECT_TRUE(text.endsWith("/tmp/a\\tb") || text.endsWith("/tmp/a\\rb") ||
                    text.endsWith("/tmp/a\\nb"));
    }
}
