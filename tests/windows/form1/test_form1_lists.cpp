/*
 * Tests the launcher form's list files, its moves between lists, its settings file, and which
 * shown list a save may write. Each test puts .ini or .cfg files in the fixture folder with
 * writeList or writeFile, starts the form, and drives it through handlers or keys. It then
 * compares the bytes on disk, the shown titles, the window caption and the dialog messages.
 * FullDisk lowers the file size limit for one scope so writes fail partway, which lets tests check
 * that a failed save keeps the old file and the dirty flag. ShownList builds on RunFixture to send
 * real keys and wait for the form to be ready.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "form1hooks.h"
#include "formfixture.h"
#include "runfixture.h"
#include "waitfor.h"

namespace {

// Makes every write past a few bytes come back short, as on a full disk.
class FullDisk {
public:
    // Saves the current limits and ignores SIGXFSZ. A write past the limit then fails with EFBIG
    // instead of killing the test process. Only the soft limit drops to 16 bytes, so the hard
    // limit still lets the destructor raise it back.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Runs at scope exit and puts back both the old limit and the old signal disposition, so
    // writes later in the same test succeed again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Limits as they were before construction, restored unchanged.
    rlimit old_{};
    // The SIGXFSZ disposition that std::signal returned, put back by the destructor.
    void (*handler_)(int) = nullptr;
};

}  // namespace

using ListFiles = FormFixture;

// With no Brennomix.ini, the form shows one message, writes the three defaults as tab-separated
// CRLF lines, and shows them in that order.
TEST_F(ListFiles, MissingTopListIsCreatedWithTheThreeDefaultEntries) {
    start();
    EXPECT_EQ(dlg.messages(), QStringList{"New list? Trying to create it."});
    EXPECT_EQ(readFile("Brennomix.ini"),
              QByteArray(
                  "notepad\tnotepad.exe\r\nCalc\tcalc.exe\r\nInternet Explorer\tIExplore.exe\r\n"));
    EXPECT_EQ(titles(), (QStringList{"notepad", "Calc", "Internet Explorer"}));
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
}

// Row 1 "tools" has one field, so it gets the sublist look. The blank line is dropped, which gives
// four rows. "255,0" is not a full color, so Odd keeps the default color. Fields count from 0 with
// the title, so field(2,2) is "/usr/bin/" and field(4,5) is "e". On save every line has exactly
// six fields: "tools" is padded with five tabs, and Seven's eight fields are cut to
// "Seven\ta\tb\tc\td\te".
TEST_F(ListFiles, LinesLoadWithTheirLookAndSaveWithSixFields) {
    writeList("Brennomix", {"tools", "", "Editor\tgedit\t/usr/bin/\t-s\t0,128,0\tbold",
                            "Odd\tx\t\t\t255,0", "Seven\ta\tb\tc\td\te\tf\tg"});
    start();
    const ListRows& m = form->Model().shown().rows();
    ASSERT_EQ(m.count(), 4);
    EXPECT_EQ(m.color(1), listfile::kSublistColor);
    EXPECT_TRUE(m.bold(1));
    EXPECT_EQ(m.color(2), listfile::rgb(0, 128, 0));
    EXPECT_TRUE(m.bold(2));
    EXPECT_EQ(m.field(2, 2), "/usr/bin/");
    EXPECT_EQ(m.color(3), listfile::kDefaultTextColor);
    EXPECT_EQ(m.field(4, 5), "e");
    ASSERT_TRUE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"),
              QByteArray("tools\t\t\t\t\t\r\nEditor\tgedit\t/usr/bin/\t-s\t0,128,0\tbold\r\n"
                         "Odd\tx\t\t\t255,0\t\r\nSeven\ta\tb\tc\td\te\r\n"));
}

// The quotes around the command-line name are stripped, and the caption drops the leading "m".
// LoadList rewrites its argument in place, so "mtools.ini" becomes "mtools". The "/123" load ends
// with the top list's rows shown.
TEST_F(ListFiles, NamesFromCommandLinesAndSublists) {
    writeList("mtools", {"hammer\thammer.exe"});
    writeList("Brennomix", {"top\ttop.exe"});
    start("\"mtools\"");
    EXPECT_EQ(form->windowTitle(), "Brennomix tools");
    EXPECT_EQ(titles(), QStringList{"hammer"});
    QString name = "mtools.ini";
    form->LoadList(name);
    EXPECT_EQ(name, "mtools");
    QString digits = "/123";
    form->LoadList(digits);
    EXPECT_EQ(titles(), QStringList{"top"});
}

// Each name tried, including one with an embedded NUL and a quoted empty name, gives exactly one
// refusal and leaves the caption and rows as they were. Afterwards the folder still holds only
// Brennomix.ini, and nothing appears above it.
TEST_F(ListFiles, UnsafeNamesAreRefusedAndNothingIsWritten) {
    writeList("Brennomix", {"top\ttop.exe"});
    start();
    for (QString name : {QStringLiteral("m../../escape"), QStringLiteral("a/b"),
                         QStringLiteral("m") + QChar(u'\0') + "x", QStringLiteral("\"\"")}) {
        dlg.shown.clear();
        form->LoadList(name);
        ASSERT_EQ(dlg.messages().size(), 1) << name.toStdString();
        EXPECT_TRUE(dlg.messages()[0].startsWith("Not a valid list name")) << name.toStdString();
        EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
        EXPECT_EQ(titles(), QStringList{"top"});
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Brennomix.ini"});
    EXPECT_FALSE(QFile::exists(dir.path() + "/../escape.ini"));
}

// A two-letter stem still gets its own file. The edited row is saved padded into mx.ini, while the
// top list keeps its unpadded bytes because it was never saved.
TEST_F(ListFiles, ShortStemsNameTheirOwnFile) {
    writeList("Brennomix", {"x", "top\ttop.exe"});
    writeList("mx", {"inner\tinner.exe"});
    start();
    QString stem = "mx";
    form->LoadList(stem);
    EXPECT_EQ(form->windowTitle(), "Brennomix x");
    EXPECT_EQ(titles(), QStringList{"inner"});
    form->Model().setEntryTitle(1, "changed");
    ASSERT_TRUE(form->SaveList());
    EXPECT_EQ(readFile("mx.ini"), QByteArray("changed\tinner.exe\t\t\t\t\r\n"));
    EXPECT_EQ(readFile("Brennomix.ini"), QByteArray("x\r\ntop\ttop.exe\r\n"));
}

// The caption for "tools" is "ools", the same text mools would give, yet the save goes to
// tools.ini and mools.ini keeps its bytes. Likewise mLauncher shares the top list's caption but
// saves to mLauncher.ini.
TEST_F(ListFiles, ListsAreSavedToTheFileTheyWereReadFrom) {
    writeList("Brennomix", {"top\ttop.exe"});
    writeList("tools", {"t\tt.exe"});
    writeList("mools", {"other\tother.exe"});
    writeList("mLauncher", {"sub\tsub.exe"});
    start("tools");
    EXPECT_EQ(form->windowTitle(), "Brennomix ools");
    ASSERT_TRUE(form->SaveList());
    EXPECT_EQ(readFile("mools.ini"), QByteArray("other\tother.exe\r\n"));
    EXPECT_EQ(readFile("tools.ini"), QByteArray("t\tt.exe\t\t\t\t\r\n"));
    QString launcher = "mLauncher";
    form->LoadList(launcher);
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    ASSERT_TRUE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"), QByteArray("top\ttop.exe\r\n"));
    EXPECT_EQ(readFile("mLauncher.ini"), QByteArray("sub\tsub.exe\t\t\t\t\r\n"));
}

TEST_F(ListFiles, BadFilesNeverCrashOrLoseTheList) {
    // The explicit length of 24 keeps the embedded NUL bytes. The loop then adds 2000 bytes of
    // (i*131)&0xFF, for example 131 at i=1 and 6 at i=2, so every byte value shows up.
    QByteArray garbage("\xFF\xFE\x00\x01\tnul\x00inside\r\n\x80\x81\t\xE9\r\r\n", 24);
    for (int i = 0; i < 2000; ++i) garbage.append(char((i * 131) & 0xFF));
    writeFile("Brennomix.ini", garbage);
    start();
    EXPECT_GT(form->Model().shown().count(), 0);
    for (int i = 1; i <= form->Model().shown().count(); ++i)
        for (int k = 1; k <= 5; ++k)
            EXPECT_FALSE(form->Model().shown().rows().field(i, k).contains(u'\r'));
    // What was read is written back as it was decoded, nothing dropped.
    const int before = form->Model().shown().count();
    // Saving and reloading must give the same row count, and no field may keep a stray carriage
    // return.
    ASSERT_TRUE(form->SaveList());
    QString again = "Brennomix";
    form->LoadList(again);
    EXPECT_EQ(form->Model().shown().count(), before);
}

TEST_F(ListFiles, UnreadableListLeavesTheViewEmptyAndTheProgramRunning) {
    // A folder named like the list file makes the read fail. The view is empty, the form keeps
    // running, and Browse and mnuNew stay disabled.
    QDir(dir.path()).mkdir("mbroken.ini");
    writeList("Brennomix", {"top\ttop.exe"});
    start();
    QString name = "mbroken";
    form->LoadList(name);
    EXPECT_EQ(form->Model().shown().count(), 0);
    EXPECT_FALSE(form->Ended());
    // Nothing added to it could ever be saved: it offers no edits.
    EXPECT_FALSE(control<QPushButton>(*form, "Browse")->isEnabled());
    EXPECT_FALSE(control<QAction>(*form, "mnuNew")->isEnabled());
}

TEST_F(ListFiles, MissingProgramFolderGivesAnEmptyList) {
    // Builds the form directly with a program folder that does not exist and no argument. It then
    // runs load, show and one Timer1 tick by hand in place of start().
    form = std::make_unique<Form1>(plat, dlg, dir.path() + "/gone", QString());
    form->Form_Load();
    form->show();
    form->Timer1_Timer();
    EXPECT_EQ(form->Model().shown().count(), 0);
    EXPECT_FALSE(form->Ended());
}

TEST_F(ListFiles, FailedSaveKeepsTheOldFileAndTheChanges) {
    writeList("Brennomix", {"keep\tkeep.exe"});
    start();
    // A 500-character title makes the save pass the 16-byte limit. The message must quote the path
    // and strerror(EFBIG) exactly, the file keeps its old bytes, and the list stays dirty.
    form->Model().setEntryTitle(1, QString(500, u'n'));
    form->SetListDirty(true);
    {
        FullDisk full;
        EXPECT_FALSE(form->SaveList());
    }
    // It names the file and gives the system's reason.
    EXPECT_EQ(dlg.messages(), QStringList{"Could not save file \"" + path("Brennomix.ini") +
                                          "\": " + QString::fromLocal8Bit(std::strerror(EFBIG))});
    EXPECT_EQ(readFile("Brennomix.ini"), QByteArray("keep\tkeep.exe\r\n"));
    EXPECT_TRUE(form->ListDirty());
}

TEST_F(ListFiles, QuickSearchStartReadsTheRawLines) {
    writeList("Brennomix", {"a\ta.exe", "", "!b"});
    start();
    form->StartQuickSearch();
    // The quick search list holds the file's raw lines, blank and "!b" included. Its input box
    // shows, editing is disabled, and the view turns 255,255,208.
    EXPECT_EQ(form->Search().List4()->toStringList(), (QStringList{"a\ta.exe", "", "!b"}));
    EXPECT_TRUE(control<QLineEdit>(*form, "Text2")->isVisible());
    EXPECT_FALSE(control<QPushButton>(*form, "EditList")->isEnabled());
    EXPECT_EQ(control<ListView>(*form, "List1")->BackColor(), listfile::rgb(255, 255, 208));
    // Search results are never written over the list.
    form->Model().markTitle(1, "result row");
    // Once a row is marked as a search result, SaveList returns false and the file is left
    // untouched.
    EXPECT_FALSE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"), QByteArray("a\ta.exe\r\n\r\n!b\r\n"));
}

using Navigation = FormFixture;

TEST_F(Navigation, BackSwapsWithTheParentAndTopLeavesItAlone) {
    writeList("Brennomix", {"A"});
    writeList("mA", {"B"});
    writeList("mB", {"leaf\tleaf.exe"});
    start();
    // Back swaps the shown list with the parent. Right after start both are the top list, so only
    // the parent name changes.
    form->mBack_Click();  // right after start: top list, and parent becomes the top list
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    EXPECT_EQ(form->Model().parentList(), "Brennomix");
    QString a = "mA", b = "mB";
    form->LoadList(a);
    // The parent is set by hand after each load, which gives the chain top → A → B.
    form->Model().setParentList("Brennomix");
    form->LoadList(b);
    form->Model().setParentList("mA");
    // Going to the top from B leaves mA as the parent, so the Back that follows returns to A and
    // A's parent becomes the top list again.
    form->Parent_Click();
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    EXPECT_EQ(form->Model().parentList(), "mA");
    form->mBack_Click();
    EXPECT_EQ(form->windowTitle(), "Brennomix A");
    EXPECT_EQ(form->Model().parentList(), "Brennomix");
}

TEST_F(Navigation, SaveQuestionAnswers) {
    writeList("Brennomix", {"top\ttop.exe"});
    writeList("mA", {"a\ta.exe"});
    start();
    // Opens mA, changes row 1 and marks the list dirty, which makes the next Parent_Click ask to
    // save.
    auto change = [&] {
        QString a = "mA";
        form->LoadList(a);
        form->Model().setEntryTitle(1, "edited");
        form->SetListDirty(true);
    };
    change();
    // Answering No discards the edit: the file keeps its bytes and the dirty flag is cleared.
    // Answering Yes writes the padded line and then moves to the top list.
    dlg.answers = {false};
    form->Parent_Click();
    EXPECT_EQ(dlg.shown.last(), "question||List not saved. Save now?");
    EXPECT_EQ(readFile("mA.ini"), QByteArray("a\ta.exe\r\n"));
    EXPECT_FALSE(form->ListDirty());

    change();
    dlg.answers = {true};
    form->Parent_Click();
    EXPECT_EQ(readFile("mA.ini"), QByteArray("edited\ta.exe\t\t\t\t\r\n"));
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");

    // A save that fails keeps the changed list on screen, still changed.
    change();
    dlg.answers = {true};
    {
        FullDisk full;
        // A 400-character title is set inside the FullDisk scope, so the accepted save fails. The
        // form stays on A with that title, still dirty, and shows one message that names mA.ini.
        form->Model().setEntryTitle(1, QString(400, u'z'));
        form->Parent_Click();
    }
    EXPECT_EQ(form->windowTitle(), "Brennomix A");
    EXPECT_EQ(form->Model().list().entry(1).title, QString(400, u'z'));
    EXPECT_TRUE(form->ListDirty());
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].startsWith("Could not save file \"" + path("mA.ini") + "\": "));
}

TEST_F(Navigation, ColumnViewTogglesAndSurvivesALoad) {
    start();
    ListView* v = control<ListView>(*form, "List1");
    // The first toggle shows the headers and sets columns 2 to 6 to 1500 each. Loading a list
    // keeps that view. The second toggle hides the headers, sets column 2 to 0 and widens column 1
    // to 3900.
    form->ToggleColumns();
    EXPECT_FALSE(v->HideColumnHeaders());
    EXPECT_EQ(v->ListItems().ColumnText(5), "RGB colors");
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(v->ColumnWidth(c), 1500);
    QString top = "Brennomix";
    form->LoadList(top);
    EXPECT_FALSE(v->HideColumnHeaders());
    form->ToggleColumns();
    EXPECT_TRUE(v->HideColumnHeaders());
    EXPECT_EQ(v->ColumnWidth(2), 0);
    EXPECT_EQ(v->ColumnWidth(1), 3900);
    EXPECT_EQ(v->ListItems().ColumnText(2), "Filename");
}

TEST_F(Navigation, CheckEntriesMarksMissingTargets) {
    QDir(dir.path()).mkdir("bin");
    writeFile("bin/tool", "#!/bin/sh\n");
    const QString bin = dir.path() + "/bin/";
    // A full path to a file that exists passes, and so does a folder ending in "/" plus a file
    // name. The folder without a trailing slash fails, and so does the bare name. The sublist row
    // is not checked.
    writeList("Brennomix", {"ok\t" + bin + "tool", "joined\ttool\t" + dir.path() + "/bin",
                            "pathed\ttool\t" + bin, "sub", "bare\tnotepad.exe"});
    start();
    // Failing titles get " ! " in front, the current row ends on row 5 (the last marked one), and
    // the dirty flag stays false.
    form->CheckEntries();
    EXPECT_EQ(titles(), (QStringList{"ok", " ! joined", "pathed", "sub", " ! bare"}));
    EXPECT_EQ(form->Model().shown().current(), 5);
    EXPECT_EQ(control<QLabel>(*form, "mDate")->text(),
              "IF ENTRY STARTS WITH ' ! ' THIS MEANS IT IS NOT VALID.");
    EXPECT_FALSE(form->ListDirty());
    // A second check adds another prefix. While a scan is busy, the check changes nothing.
    form->CheckEntries();
    EXPECT_EQ(titles()[1], " !  ! joined");
    form->Search().setScanBusy(true);
    form->CheckEntries();
    EXPECT_EQ(titles()[1], " !  ! joined");
}

using Settings = FormFixture;

TEST_F(Settings, StartupReadsTheSettingsFile) {
    writeFile("Brennomix.cfg",
              "/srv/a,b\r\nHotkey=k\r\nWindow2mouse=0\r\nHover select=1\r\nHide when "
              "recalled=1\r\nUse page up/down as arrows=1\r\nSideBar=0\r\nAuto Show/Hide=1\r\n"
              "QuickSearch=1\r\nEditor=/usr/bin/gedit\r\n");
    start();
    const Config& c = form->Cfg();
    EXPECT_EQ(c.fsSearchPaths, "/srv/a,b");
    EXPECT_EQ(c.hotkeyCode, 75);
    EXPECT_TRUE(c.hoverSelectSaved);
    EXPECT_TRUE(c.hideWhenRecalled && c.pageKeysAsArrows && c.quickSearch && c.autoShowHide);
    EXPECT_TRUE(form->Model().modes().autoShowHide);
    EXPECT_TRUE(control<QTimer>(*form, "Timer2")->isActive());
    EXPECT_EQ(c.editor, "/usr/bin/gedit");
}

TEST_F(Settings, TogglingASettingKeepsTheSidebarPosition) {
    // Toggling auto hide rewrites the file but keeps SideBar=3 next to the changed line.
    writeFile("Brennomix.cfg",
              "x\r\nHotkey=\r\nWindow2mouse=0\r\nHover select=0\r\nHide when recalled=0\r\n"
              "Use page up/down as arrows=0\r\nSideBar=3\r\nAuto Show/Hide=0\r\n");
    start();
    form->mnuAutoHide_Click();
    EXPECT_TRUE(readFile("Brennomix.cfg").contains("\r\nSideBar=3\r\nAuto Show/Hide=1\r\n"));
}

TEST_F(Settings, NoFileKeepsDefaultsAndCreatesNothing) {
    // With no settings file, the editor is empty, the hotkey is 0, and no file is created.
    start();
    EXPECT_EQ(form->Cfg().editor, QString());
    EXPECT_EQ(form->Cfg().hotkeyCode, 0);
    EXPECT_FALSE(QFile::exists(path("Brennomix.cfg")));
}

TEST_F(Settings, WriteReportsAFailureAndKeepsTheOldFile) {
    start();
    form->Cfg().quickSearch = true;
    // The first write creates the file ending with the QuickSearch and Editor lines. A
    // 200-character path then overflows the limit, and the file must keep its previous bytes.
    form->Write_Cfg();
    EXPECT_TRUE(readFile("Brennomix.cfg").contains("QuickSearch=1\r\nEditor=\r\n"));
    const QByteArray before = readFile("Brennomix.cfg");
    form->Cfg().fsSearchPaths = QString(200, u'p');
    {
        FullDisk full;
        form->Write_Cfg();
    }
    EXPECT_EQ(readFile("Brennomix.cfg"), before);
    ASSERT_EQ(dlg.messages().size(), 2);  // the new-list message, then the failure
    EXPECT_TRUE(dlg.messages()[1].startsWith("Could not save the settings file"));
}

// Which list the view shows decides which file a save may write: only a list
// read from its file, and only that list's own file.
class ShownList : public RunFixture {
protected:
    // Opens the context menu and closes it again, then waits out the key pause.
    void menuAndBack() {
        // closeMenuWhenShown arranges for the menu to close itself. F10 opens it, and the wait
        // holds until the form reports readiness 1.
        closeMenuWhenShown();
        key(Qt::Key_F10);
        ASSERT_TRUE(waitFor([this] { return form->Readiness() == 1; }));
    }
};

TEST_F(ShownList, AnEmptySearchViewIsNeverSavedOverTheTopList) {
    // Ctrl+Q with quick search off leaves an empty search view. After that, neither the menu,
    // Ctrl+Alt+S, mSave_Click nor a Yes on leaving may write Brennomix.ini. Going to the parent
    // brings back the original rows.
    startOn({"alpha\ta", "beta\tb"});
    const QByteArray before = readFile("Brennomix.ini");
    form->Cfg().quickSearch = false;
    // Ctrl+Q with the quick search off: a search no line matches, no rows.
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(form->Model().shown().count(), 0);
    control<ListView>(*form, "List1")->setFocus();
    // The menu's commands for an empty list must not make it a list.
    menuAndBack();
    EXPECT_FALSE(control<QAction>(*form, "mnuNew")->isEnabled() ||
                 control<QPushButton>(*form, "Browse")->isEnabled());
    key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(form->mSave_Click());
    form->SetListDirty(true);
    dlg.answers = {true};
    form->Parent_Click();
    EXPECT_EQ(readFile("Brennomix.ini"), before);
    EXPECT_EQ(titles(), (QStringList{"alpha", "beta"}));
}

TEST_F(ShownList, ARefusedNameLeavesNoListToSave) {
    writeList("Brennomix", {"alpha\ta"});
    const QByteArray before = readFile("Brennomix.ini");
    // "a/b" is refused at start, so no list is shown and nothing is saved.
    start("a/b");
    control<ListView>(*form, "List1")->setFocus();
    ASSERT_EQ(form->Model().shown().count(), 0);
    key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"), before);

    // A list loaded afterwards is saved again, to its own file.
    QString tools = "mTools";
    // No mTools.ini was written beforehand. Yet after loading it, renaming row 1 and saving, the
    // file starts with the new title, and the top list keeps its bytes.
    form->LoadList(tools);
    form->Model().setEntryTitle(1, "renamed");
    EXPECT_TRUE(form->SaveList());
    EXPECT_TRUE(readFile("mTools.ini").startsWith("renamed\t"));
    EXPECT_EQ(readFile("Brennomix.ini"), before);
}

TEST_F(ShownList, ASublistIsNotOpenedWhenTheAskedSaveFails) {
    writeList("mTools", {"hammer\thammer"});
    // Row 1 "Tools" is a sublist and row 2 is edited, so following row 1 asks to save. That save
    // fails under FullDisk, so the top list stays shown with its edit, still dirty.
    startOn({"Tools", "top\ttop"});
    form->Model().setEntryTitle(2, "changed");
    form->SetListDirty(true);
    form->Model().shown().setCurrent(1, true);
    dlg.answers = {true};
    {
        FullDisk full;
        form->FollowRun(form->RunEntry());
    }
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    EXPECT_EQ(form->Model().list().entry(2).title, "changed");
    EXPECT_TRUE(form->ListDirty());
}

TEST_F(ShownList, SpecialFilesAreUnreadableListsAndSettings) {
    // Named pipes stand where the list and the settings file would be. The form must start and
    // load without blocking, show no rows, refuse to save and never replace the pipe with a
    // regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("mPipe.ini")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Brennomix.cfg")).constData(), 0600), 0);
    // Neither read blocks the window.
    startOn({"alpha\ta"});
    QString pipe = "mPipe";
    form->LoadList(pipe);
    EXPECT_EQ(form->Model().shown().count(), 0);
    EXPECT_FALSE(form->SaveList());
    EXPECT_TRUE(QFileInfo(path("mPipe.ini")).isSymLink() || !QFileInfo(path("mPipe.ini")).isFile());
}

// A list that cannot be read says so, with its file and the reason, and so
// do the commands that then cannot act on it.
TEST_F(ShownList, AnUnreadableListSaysWhichFileAndWhy) {
    // A folder in place of mBox.ini makes the read message give the quoted path and
    // strerror(EISDIR). Save and Browse then add exactly two more messages that name the file, and
    // the folder stays.
    ASSERT_TRUE(QDir().mkpath(path("mBox.ini")));
    startOn({"alpha\ta"});
    dlg.shown.clear();
    QString box = "mBox";
    form->LoadList(box);
    EXPECT_EQ(form->Model().shown().count(), 0);
    const QString file = "\"" + path("mBox.ini") + "\"";
    const QString why = QString::fromLocal8Bit(std::strerror(EISDIR));
    // First the offer to create it, which a folder in the way refuses.
    const QStringList read = dlg.messages();
    ASSERT_FALSE(read.isEmpty());
    EXPECT_TRUE(read.last().startsWith("Could not read the list file " + file + ": " + why));

    EXPECT_FALSE(form->SaveList());
    form->mnuBrowse_Click();
    const QStringList after = dlg.messages().mid(read.size());
    ASSERT_EQ(after.size(), 2);
    EXPECT_TRUE(after[0].startsWith("Could not save file " + file));
    EXPECT_TRUE(after[0].contains(why));
    EXPECT_TRUE(after[1].contains(file));
    EXPECT_TRUE(QFileInfo(path("mBox.ini")).isDir());
}

// After Find, the rows are results: the save key writes nothing, and a
// sublist found there leads back to the list searched in, not to a list
// named after the caption.
TEST_F(ShownList, FindResultsAreNeverSavedAndTheCaptionNamesNoList) {
    writeList("mTools", {"hammer\thammer"});
    startOn({"alpha\ta", "Tools"});
    const QByteArray before = readFile("Brennomix.ini");
    form->mSearch("all-lists");
    const QStringList lines{"Tools\t\t\t\t\t", "x\tx"};
    // Two result rows are built from raw lines, and each title is the first tab-separated field.
    // The caption is set by hand the way a search sets it.
    auto found = std::make_shared<ResultRows>(
        int(lines.size()), [lines](int i) { return lines[i]; },
        [](const QString& line) { return line.section(u'\t', 0, 0); });
    found->assign({0, 1});
    form->Model().setResults(found);
    form->setWindowTitle("Brennomix (2 items found.)");
    control<ListView>(*form, "List1")->setFocus();
    key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"), before);

    form->Model().shown().setCurrent(1, true);
    // Following the found "Tools" row opens mTools. Back then returns to the top list. No file
    // starting with "m(" appears, which a list named after the "(2 items found.)" caption would
    // create.
    form->FollowRun(form->RunEntry());
    ASSERT_EQ(form->windowTitle(), "Brennomix Tools");
    form->mBack_Click();
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    EXPECT_EQ(QDir(dir.path()).entryList({"m(*"}), QStringList());
    EXPECT_EQ(readFile("Brennomix.ini"), before);
}
