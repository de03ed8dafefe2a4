// Running a row, without a window: what the shell is asked, in which order,
// and what the window is told to do next.
#include <gtest/gtest.h>

#include "core/run/entryrunner.h"
#include "fakeshell.h"

namespace {

// A list row carries filename, path and arguments, plus two empty trailing fields.
ListEntry listRow(const QString& title, const QString& file, const QString& path = {},
                  const QString& args = {}) {
    return ListEntry{title, {file, path, args, {}, {}}};
}

// A search result carries its whole source line as its Filename.
ListEntry resultRow(const QString& line) {
    // The title is the text before the first tab, and the whole line is the only field.
    return ListEntry{line.section(u'\t', 0, 0), {line}};
}

// The status callback writes into the same call list as FakeShell, so the order of status texts
// and shell calls can be checked.
class Runner : public ::testing::Test {
protected:
    FakeShell shell;
    QStringList shown;
    RunOutcome run(const std::optional<ListEntry>& row, bool editable = true,
                   bool keepOpen = false) {
        RunFacts facts;
        facts.listEditable = editable;
        facts.keepOpen = keepOpen;
        // A new EntryRunner is built on the shared shell for each run, so calls pile up across
        // runs in one test.
        return EntryRunner(shell).run(row, facts, [this](const QString& s) {
            shown << s;
            shell.calls << "status|" + s;
        });
    }
};

}  // namespace

TEST_F(Runner, ListAndResultRowsHandFilenameArgumentsAndPathToTheShell) {
    // keepOpen false ends in Close and true ends in Stay.
    EXPECT_EQ(run(listRow("Tool", "/apps/tool", "/work/", "-v \"a b\"")).next, RunNext::Close);
    EXPECT_EQ(run(listRow("Bare", "tool.sh", "/work/"), true, true).next, RunNext::Stay);
    run(resultRow("Tool\ttool\t/opt/\t--fast\t0,0,0\tBold"));
    run(resultRow("Doc\t/home/u/doc.txt"));
    // Each launch shows its status text first; result rows take filename, arguments and path from
    // their own line.
    EXPECT_EQ(
        shell.calls,
        (QStringList{"status|LAUNCHING  /APPS/TOOL", "shellExecute|/apps/tool|-v \"a b\"|/work/",
                     "status|LAUNCHING  TOOL.SH", "shellExecute|tool.sh||/work/",
                     "status|LAUNCHING  TOOL", "shellExecute|tool|--fast|/opt/",
                     "status|LAUNCHING  /HOME/U/DOC.TXT", "shellExecute|/home/u/doc.txt||"}));
}

TEST_F(Runner, SublistsAndNoRowStartNothing) {
    for (const ListEntry& row :
         {listRow("Tools", "", "/ignored/", "-x"), resultRow("Tools\t\t\t\t\t")}) {
        const RunOutcome r = run(row);
        EXPECT_EQ(r.next, RunNext::OpenSublist);
        EXPECT_EQ(r.sublistTitle, "Tools");
    }
    // No row closes the window and calls nothing.
    EXPECT_EQ(run(std::nullopt).next, RunNext::Close);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(Runner, AMissingTargetIsTriedAgainByItsBaseNameThenReported) {
    // Results are taken one per shellExecute: the first 2 starts a retry with the base name "tool"
    // using the same arguments and folder, and the second 2 ends in AskBrowse.
    shell.shellResults = {2, 2};
    RunOutcome r = run(listRow("Tool", "/apps/tool", "/apps/", "-x"));
    EXPECT_EQ(r.next, RunNext::AskBrowse);
    EXPECT_EQ(r.filename, "tool");
    EXPECT_EQ(r.dir, "/apps/");
    // mid(1) skips the status line.
    EXPECT_EQ(shell.calls.mid(1),
              (QStringList{"shellExecute|/apps/tool|-x|/apps/", "shellExecute|tool|-x|/apps/"}));
    // Found by the retry; other failures are the platform's to report.
    shell.shellResults = {2, 42};
    // A 2 followed by a success closes, and a failure other than 2 gets no retry and also closes.
    EXPECT_EQ(run(listRow("Tool", "/apps/tool")).next, RunNext::Close);
    shell.shellResults = {5};
    EXPECT_EQ(run(listRow("Tool", "/apps/tool")).next, RunNext::Close);
    // Results offer no browsing.
    shell.shellResults = {2, 2};
    // A list that cannot be edited reports NotFound instead of offering browsing.
    EXPECT_EQ(run(resultRow("Tool\ttool\t/apps/"), false).next, RunNext::NotFound);
}

TEST_F(Runner, ShortcutsStartTheirTargetWithTheirOwnArgumentsFirst) {
    Shell::Shortcut s;
    s.target = "/usr/bin/editor";
    s.workingDirectory = "/home/u/";
    s.arguments = "--new-window";
    // Shortcuts are looked up by path plus filename.
    shell.shortcuts["/apps/editor.desktop"] = s;
    s.workingDirectory.clear();
    shell.shortcuts["/abs/editor.DESKTOP"] = s;
    // The shortcut's target runs with its own arguments first and the row's after them, in the
    // shortcut's working folder.
    run(listRow("Editor", "editor.desktop", "/apps/", "notes.txt"));
    // An absolute filename is used without the row's path, and an empty working folder is passed
    // on empty.
    run(listRow("Abs", "/abs/editor.DESKTOP", "/apps/"));
    // One that cannot be read goes to the shell as a document, once.
    shell.shellResults = {2};
    // An unknown shortcut is read, then handed to the shell as the file itself, with no base-name
    // retry.
    EXPECT_EQ(run(listRow("Old", "old.lnk", "/apps/", "-x")).next, RunNext::AskBrowse);
    EXPECT_EQ(shell.calls.filter("shellExecute|"),
              (QStringList{"shellExecute|/usr/bin/editor|--new-window notes.txt|/home/u/",
                           "shellExecute|/usr/bin/editor|--new-window|",
                           "shellExecute|old.lnk|-x|/apps/"}));
    EXPECT_EQ(shell.calls.filter("readShortcut|").last(), "readShortcut|/apps/old.lnk");
}
