// The launcher and the run modes on the real Form1 against the recording
// platform: what is handed to the shell, what is asked, and whether the
// window stays.
#include <QAbstractItemView>
#include <QCompleter>

#include "core/app/commandword.h"
#include "form1hooks.h"
#include "runfixture.h"

namespace {

// Shows search results the way the searches do: rows referring to lines.
// Shows `lines` as the results of a search, as the quick search does.
void showResults(Form1& f, const QStringList& lines) {
    // Opening the quick search first puts the window in its search state, so the rows set below
    // are search results; later tests rely on this when they check that a Yes never writes results
    // as a list.
    f.StartQuickSearch();
    // The rows hold a count, a getter from index to source line, and a title taken as the text
    // before the first TAB. For example, "Doc\t/home/u/doc.txt" shows as "Doc" while the row keeps
    // the whole line for running.
    auto found = std::make_shared<ResultRows>(
        int(lines.size()), [lines](int i) { return lines[i]; },
        [](const QString& line) { return line.section(u'\t', 0, 0); });
    // Every index from 0 to size-1 counts as found, so each line shows in its given order. Two
    // lines give rows {0, 1}.
    std::vector<int> all;
    for (int i = 0; i < lines.size(); ++i) all.push_back(i);
    found->assign(std::move(all));
    // The model gets the shared rows object itself, not the plain strings.
    f.Model().setResults(found);
}

}  // namespace

// Fixture for the entry runner: RunFixture plus a helper that both decides a run and carries it
// out.
class Launcher : public RunFixture {
protected:
    // Runs the selected row and carries out what it decided, short of
    // closing the window.
    RunNext run() {
        const RunOutcome r = form->RunEntry();
        // A Close outcome is not followed, so the form stays alive for the later steps of the same
        // test. OpenSublist, AskBrowse and NotFound are carried out through FollowRun.
        if (r.next != RunNext::Close) form->FollowRun(r);
        return r.next;
    }
};

// The run itself is the entry runner's; the window shows its status and
// hands it the current row, a list row or a found one.
TEST_F(Launcher, TheCurrentRowRunsAndItsStatusShowsUnderTheList) {
    startOn({"Tool\t/apps/tool\t/work/\t-v", "Web\thttps://x.org/"});
    // Rows count from 1, so row 2 is the "Web" line.
    form->Model().shown().setCurrent(2, true);
    EXPECT_EQ(run(), RunNext::Close);
    // The status label shows the target upper-cased, after "LAUNCHING" and two spaces.
    EXPECT_EQ(control<QLabel>(*form, "mDate")->text(), "LAUNCHING  HTTPS://X.ORG/");
    showResults(*form, {"Doc\t/home/u/doc.txt"});
    run();
    // Each call is recorded as "shellExecute|file|arguments|folder". Neither the URL row nor the
    // found row has arguments or a folder, so both end in "||".
    EXPECT_EQ(shellCalls(),
              (QStringList{"shellExecute|https://x.org/||", "shellExecute|/home/u/doc.txt||"}));
    EXPECT_TRUE(dlg.shown.isEmpty());
}

// A line with an empty path is a sublist. Its list file is named by "m" plus its title, and its
// folder and arguments are not used.
TEST_F(Launcher, SublistRowsOpenTheirListAndKeepTheWindow) {
    writeList("mTools", {"hammer\thammer"});
    startOn({"Tools\t\t/ignored/\t-x", "top\ttop"});
    form->Model().shown().setCurrent(1, true);
    EXPECT_EQ(run(), RunNext::OpenSublist);
    // The window title is the top list's name, a space, then the sublist's title.
    EXPECT_EQ(form->windowTitle(), "Brennomix Tools");
    EXPECT_EQ(titles(), QStringList{"hammer"});
    // The list the sublist was opened from is remembered as its parent.
    EXPECT_EQ(form->Model().parentList(), "Brennomix");
    EXPECT_TRUE(shellCalls().isEmpty());

    // A search result of a sublist line opens that list too.
    showResults(*form, {"Tools\t\t\t\t\t"});
    form->Model().shown().setCurrent(1, true);
    EXPECT_EQ(run(), RunNext::OpenSublist);
    EXPECT_EQ(titles(), QStringList{"hammer"});
    // Opened from inside "mTools", the parent is now "mTools", not the top list.
    EXPECT_EQ(form->Model().parentList(), "mTools");
}

// Running a sublist row asks about unsaved changes first. No leaves the file untouched; Yes writes
// it, except when search results are shown.
TEST_F(Launcher, ChangedListIsSavedOnlyOnYesAndNeverAsSearchResults) {
    writeList("mTools", {"hammer\thammer"});
    startOn({"Tools", "top\ttop"});
    const QByteArray before = readFile("Brennomix.ini");

    form->Model().setEntryTitle(2, "changed");
    form->SetListDirty(true);
    form->Model().shown().setCurrent(1, true);
    // Queued answers are given, in order, to the questions the recording dialogs are asked.
    dlg.answers = {false};
    run();
    // Dialogs are recorded as "kind|title|text". This question has an empty title.
    EXPECT_EQ(dlg.shown, QStringList{"question||List not saved. Save now?"});
    EXPECT_EQ(readFile("Brennomix.ini"), before);
    // A No still clears the dirty flag, so the question is not asked again.
    EXPECT_FALSE(form->ListDirty());

    // Reloading the top list drops the unsaved title change made above before it is made again.
    QString top = "Brennomix";
    form->LoadList(top);
    form->Model().setEntryTitle(2, "changed");
    form->SetListDirty(true);
    form->Model().shown().setCurrent(1, true);
    dlg.answers = {true};
    run();
    // Each entry is written as six TAB-separated fields with CRLF endings. "Tools" alone becomes
    // "Tools\t\t\t\t\t", and the renamed entry keeps its path as "changed\ttop\t\t\t\t".
    EXPECT_EQ(readFile("Brennomix.ini"), QByteArray("Tools\t\t\t\t\t\r\nchanged\ttop\t\t\t\t\r\n"));

    // In search results a Yes has no list to write: the file stays.
    form->LoadList(top);
    const QByteArray saved = readFile("Brennomix.ini");
    showResults(*form, {"Tools\t\t\t\t\t", "x\tx"});
    // The flag is set by hand so that only the shown results could be written.
    form->SetListDirty(true);
    form->Model().shown().setCurrent(1, true);
    dlg.answers = {true};
    EXPECT_EQ(run(), RunNext::OpenSublist);
    // The file is byte for byte what was saved before, though the answer was Yes.
    EXPECT_EQ(readFile("Brennomix.ini"), saved);
    EXPECT_EQ(form->windowTitle(), "Brennomix Tools");
}

TEST_F(Launcher, AMissingTargetIsReportedWithTheOfferToLookForItInAList) {
    startOn({"Tool\t/apps/tool\t/apps/\t-x"});
    form->Model().shown().setCurrent(1, true);
    // The recording platform hands these results to the two shell calls in turn, and the runner
    // takes them as a missing target.
    plat.shellResults = {2, 2};
    dlg.answers = {false};
    // AskBrowse is returned even though the question is answered No.
    EXPECT_EQ(run(), RunNext::AskBrowse);
    // The runner first tries the full path, then the bare file name in the same folder. Both
    // attempts keep the arguments and folder.
    EXPECT_EQ(shellCalls(),
              (QStringList{"shellExecute|/apps/tool|-x|/apps/", "shellExecute|tool|-x|/apps/"}));
    ASSERT_EQ(dlg.shown.size(), 1);
    EXPECT_EQ(dlg.shown[0],
              "question|Task not found.|Check path:\r\n /apps/\r\nand name:\r\n "
              "tool\r\nLook for it now?");

    // Search results offer no browsing: a plain message.
    dlg.shown.clear();
    // The found line has no arguments field, and its path is a bare name.
    showResults(*form, {"Tool\ttool\t/apps/"});
    form->Model().shown().setCurrent(1, true);
    plat.shellResults = {2, 2};
    // Rows from search results end as NotFound with a message instead of the browse question.
    EXPECT_EQ(run(), RunNext::NotFound);
    EXPECT_EQ(dlg.shown.value(0), "message||Check path:\r\n /apps/\r\nand name:\r\n tool");
}

TEST_F(Launcher, AnEmptyListRunsNothing) {
    startOn({});
    // An empty list has nothing to run, yet the outcome is still Close.
    EXPECT_EQ(run(), RunNext::Close);
    EXPECT_TRUE(shellCalls().isEmpty());
    // Enter then simply closes the window.
    key(Qt::Key_Return);
    // Enter on an empty list closes the window, with no shell call.
    EXPECT_TRUE(windowClosed());
}

TEST_F(Launcher, ProgramsTheDesktopCouldNotStartAreReported) {
    startOn({"Tool\ttool"});
    // The platform's report of a program it could not start is shown unchanged as a message.
    emit plat.programNotStarted("Could not start \"/apps/tool\".");
    EXPECT_EQ(dlg.messages(), QStringList{"Could not start \"/apps/tool\"."});
}

using RunModeTest = RunFixture;

// Mode 0 means no modifier. The current row runs, then the window closes.
TEST_F(RunModeTest, ARunClosesTheWindowUnlessSomethingKeepsItOpen) {
    startOn(rows(3));
    form->Model().shown().setCurrent(2, true);
    int mode = 0;
    // The two zeros are the pointer position; this test picks the row by the current one only.
    form->RunSelection(mode, 0, 0);
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/tool2||"});
    EXPECT_TRUE(windowClosed());
}

TEST_F(RunModeTest, StayOpenModifiersAndMissingTargetsKeepTheWindow) {
    startOn(rows(3));
    form->Model().shown().setCurrent(1, true);
    int mode = 2;  // Ctrl
    form->RunSelection(mode, 0, 0);
    // mode is passed by reference. After a run that keeps the window, it comes back as 2.
    EXPECT_EQ(mode, 2);
    mode = 4;  // Alt
    form->RunSelection(mode, 0, 0);
    plat.shellResults = {2, 2};
    mode = 0;
    form->RunSelection(mode, 0, 0);
    // A missing target turns mode 0 into 2, so the window stays after the single question.
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(dlg.shown.size(), 1);
    EXPECT_FALSE(windowClosed());

    form->ToggleStayOpen();
    EXPECT_EQ(form->Model().modes().statusLetter(), "S");
    EXPECT_TRUE(form->Model().modes().stayOpen);
    mode = 0;
    form->RunSelection(mode, 0, 0);
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(windowClosed());
    // Five shell calls in all: one each for Ctrl, Alt and stay-open, plus the two attempts on the
    // missing target.
    EXPECT_EQ(shellCalls().size(), 5);

    // Off again: "R" while resident, empty otherwise.
    form->Model().modes().resident = true;
    // The status letter: "S" while stay-open is on, otherwise "R" while resident, otherwise empty.
    form->ToggleStayOpen();
    EXPECT_EQ(form->Model().modes().statusLetter(), "R");
    EXPECT_FALSE(form->Model().modes().stayOpen);
    form->ToggleStayOpen();
    form->Model().modes().resident = false;
    // Stay-open is switched on at the line before this one and off here, with resident cleared,
    // which leaves no letter.
    form->ToggleStayOpen();
    EXPECT_EQ(form->Model().modes().statusLetter(), "");
}

// The Parent command copies the entry's full path, remembers its folder, and opens that folder
// without closing the window.
TEST_F(RunModeTest, ShiftOpensTheParentFolderAndCopiesThePath) {
    startOn({"Tool\ttool\t/apps/bin/", "Bare\tgedit", "Abs\t/opt/x/run"});
    form->Model().shown().setCurrent(1, true);
    form->mnuParent_Click();
    // Folder and file are joined, so "/apps/bin/" with "tool" gives "/apps/bin/tool".
    EXPECT_EQ(plat.clipboard, "/apps/bin/tool");
    EXPECT_EQ(form->Model().copiedPath(), "/apps/bin/");
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/bin/||"});
    EXPECT_FALSE(windowClosed());

    // Nothing to copy: the folder copied before opens again.
    form->Model().shown().setCurrent(2, true);
    // "gedit" has no folder, so nothing new is copied and the remembered "/apps/bin/" opens again.
    form->mnuParent_Click();
    EXPECT_EQ(shellCalls().value(1), "shellExecute|/apps/bin/||");
    EXPECT_EQ(form->Model().copiedPath(), "/apps/bin/");

    // Shift+click does the same for the row under the pointer.
    const QRect r3 = control<ListView>(*form, "List1")->RowRect(3);
    // An absolute path is split at its last slash. "/opt/x/run" gives the folder "/opt/x/" and a
    // clipboard of the full path.
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton,
                      Qt::ShiftModifier, r3.center());
    EXPECT_EQ(form->Model().copiedPath(), "/opt/x/");
    EXPECT_EQ(plat.clipboard, "/opt/x/run");
    EXPECT_FALSE(windowClosed());
}

TEST_F(RunModeTest, ClicksRunTheRowUnderThePointer) {
    startOn(rows(3));
    // With three rows the whole list fits and the digit column shows. The 30-row test below checks
    // the opposite case.
    ASSERT_TRUE(control<DigitColumn>(*form, "Label2")->isVisibleTo(form.get()));
    // Below the last row: nothing runs and the window stays.
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton, {},
                      QPoint(20, control<ListView>(*form, "List1")->RowRect(3).bottom() + 10));
    // A click below the last row hits no row, so nothing runs and the window stays.
    EXPECT_TRUE(shellCalls().isEmpty());
    EXPECT_FALSE(windowClosed());

    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton,
                      Qt::ControlModifier, control<ListView>(*form, "List1")->RowRect(2).center());
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/tool2||"});
    EXPECT_FALSE(windowClosed());
    // Only once: the release does not run it again.
    EXPECT_FALSE(Form1Hooks::pressHandled(*form));

    // Edit mode: clicks select, never run.
    form->mnuOrder_Click();
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton, {},
                      control<ListView>(*form, "List1")->RowRect(1).center());
    EXPECT_EQ(shellCalls().size(), 1);
    form->mnuOrder_Click();

    // A plain click on a row runs it and closes the window.
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton, {},
                      control<ListView>(*form, "List1")->RowRect(3).center());
    EXPECT_EQ(shellCalls().value(1), "shellExecute|/apps/tool3||");
    EXPECT_TRUE(windowClosed());
}

TEST_F(RunModeTest, PositionPicksTheRowEvenBeforeTheViewMoves) {
    startOn(rows(3));
    form->Model().shown().setCurrent(1, true);
    int mode = 2;
    // The last two arguments are the pointer position. It selects row 2 although row 1 was
    // current.
    form->RunSelection(mode, 10, 250);
    EXPECT_EQ(form->Model().shown().current(), 2);
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/tool2||"});
    // Hover selection in effect: the position does not select.
    form->Cfg().hoverSelect = true;
    mode = 2;
    // With hover selection on, the position is ignored and the current row stays 2.
    form->RunSelection(mode, 10, 600);
    EXPECT_EQ(form->Model().shown().current(), 2);
}

TEST_F(RunModeTest, AScrollingListRunsOnTheRelease) {
    // Thirty rows do not fit, so the list scrolls and the digit column is hidden.
    startOn(rows(30));
    ASSERT_FALSE(control<DigitColumn>(*form, "Label2")->isVisibleTo(form.get()));
    // In a scrolling list the Ctrl-click runs row 4 once, and the window stays.
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::LeftButton,
                      Qt::ControlModifier, control<ListView>(*form, "List1")->RowRect(4).center());
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/tool4||"});
    EXPECT_FALSE(windowClosed());
}

// The sixth field "Bold" checks mnuBold, and the copied path set next enables mnuPaste.
TEST_F(RunModeTest, ContextMenuPreparesItsCommandsAndPausesTheKeys) {
    startOn({"Tool\ttool\t/apps/\t\t\tBold", "Other\tother"});
    form->Model().shown().setCurrent(1, true);
    form->Model().setCopiedPath("/apps/");
    form->SetListDirty(true);
    bool shown = false;
    closeMenuWhenShown(&shown);
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::RightButton, {},
                      control<ListView>(*form, "List1")->RowRect(1).center());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(control<QAction>(*form, "mRunThis")->isEnabled());
    EXPECT_TRUE(control<QAction>(*form, "mnuBold")->isChecked());
    EXPECT_TRUE(control<QAction>(*form, "mnuPaste")->isEnabled());
    // Opening the menu never forgets unsaved changes.
    EXPECT_TRUE(form->ListDirty());
    // After the menu, readiness is -5 and the timer runs. Keys are ignored until a tick brings
    // readiness back to 1.
    EXPECT_EQ(form->Readiness(), -5);
    EXPECT_TRUE(control<QTimer>(*form, "Timer1")->isActive());

    // A digit pressed now is ignored; after the next tick it runs.
    key(Qt::Key_2);
    EXPECT_TRUE(shellCalls().isEmpty());
    // This waits for real timer ticks, not a direct call to the timer handler.
    EXPECT_TRUE(waitFor([this] { return form->Readiness() == 1; }));
    key(Qt::Key_2);
    // The digit 2 runs row 2, "other", and the name has no folder.
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|other||"});
}

TEST_F(RunModeTest, AClickBeforeTheFirstTickNeitherActsNorSkipsStartUp) {
    // The false starts the window without its first tick, so it has not started up yet.
    startOn(rows(3), false);
    bool shown = false;
    closeMenuWhenShown(&shown);
    QTest::mouseClick(control<ListView>(*form, "List1")->viewport(), Qt::RightButton, {},
                      control<ListView>(*form, "List1")->RowRect(1).center());
    // Before start-up neither the right-click menu nor the Parent button acts.
    QTest::mouseClick(control<QPushButton>(*form, "Parent"), Qt::LeftButton);
    // "/2" is handed in as relayed command words. It is held, not run, until start-up.
    form->DeliverWords(commandword::relayWords("/2"));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(shellCalls().isEmpty());
    // The first tick still starts up, and the relayed words then act.
    form->Timer1_Timer();
    EXPECT_TRUE(form->StartedUp());
    // After the tick, "/2" runs row 2 of the three rows.
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|/apps/tool2||"});
}

TEST_F(RunModeTest, ContextMenuOnSearchResultsKeepsThemResults) {
    startOn({"alpha\ta", "beta\tb"});
    form->StartQuickSearch();
    // The title is marked so the shown rows differ from the list as loaded.
    form->Model().markTitle(1, "found ");
    control<ListView>(*form, "List1")->setFocus();
    form->Model().shown().setCurrent(1, true);
    closeMenuWhenShown();
    form->ShowPopupMenu();
    // The menu leaves the view as results: not editable, with the search box still shown.
    EXPECT_FALSE(form->EditableView());
    EXPECT_FALSE(control<QLineEdit>(*form, "Text2")->isHidden());
    // So neither the save key nor a Yes can write what is shown.
    EXPECT_TRUE(waitFor([this] { return form->Readiness() == 1; }));
    const QByteArray before = readFile("Brennomix.ini");
    // Ctrl+Alt+S is pressed while results show, and the list file must not change.
    key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    form->SetListDirty(true);
    dlg.answers = {true};
    // Closing with the dirty flag and a Yes must not write the results either.
    form->CloseRequest();
    EXPECT_EQ(readFile("Brennomix.ini"), before);
}

TEST_F(RunModeTest, ContextMenuOnAListJustShownAndOnAnEmptyOne) {
    startOn({"Tool\ttool", "Other\tother"});
    bool shown = false;
    closeMenuWhenShown(&shown);
    // F10 opens the context menu from the keyboard.
    key(Qt::Key_F10);
    EXPECT_TRUE(shown);
    // The first row is current, so the menu is prepared for it.
    EXPECT_TRUE(control<QAction>(*form, "mRunThis")->isEnabled());
    EXPECT_FALSE(windowClosed());

    // An empty list: only the list commands stay.
    writeList("mEmpty", {});
    QString empty = "mEmpty";
    form->LoadList(empty);
    closeMenuWhenShown(&shown);
    form->ShowPopupMenu();
    // With no entry, the entry commands such as rename are disabled, while new stays enabled.
    EXPECT_FALSE(control<QAction>(*form, "mnuRename")->isEnabled());
    EXPECT_TRUE(control<QAction>(*form, "mnuNew")->isEnabled());
}

TEST_F(RunModeTest, MenuCommandsRunAndStayOrOpenTheFolder) {
    startOn({"Tool\ttool\t/apps/"});
    form->Model().shown().setCurrent(1, true);
    // The helper triggers the given action as soon as the menu shows.
    closeMenuWhenShown(nullptr, control<QAction>(*form, "mRunThis"));
    form->ShowPopupMenu();
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|tool||/apps/"});
    EXPECT_FALSE(windowClosed());
    // mnuParent opens the entry's folder, "/apps/".
    closeMenuWhenShown(nullptr, control<QAction>(*form, "mnuParent"));
    form->ShowPopupMenu();
    EXPECT_EQ(shellCalls().value(1), "shellExecute|/apps/||");
}

// When the platform's own run dialog fails, the window's own run box is shown instead.
TEST_F(RunModeTest, RunDialogIsTheDesktopsOwnElseTheRunBox) {
    startOn(rows(2));
    form->mnuRun_Click();
    // The platform dialog is always tried first.
    EXPECT_EQ(plat.callsStartingWith("openRunDialog").size(), 1);
    EXPECT_TRUE(control<QLineEdit>(*form, "myRun")->isVisibleTo(form.get()));
    EXPECT_FALSE(windowClosed());
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(*form, "myRun"));

    // Once the platform dialog succeeds, the window closes instead of showing the box.
    plat.runDialogResult = true;
    form->mnuRun_Click();
    EXPECT_TRUE(windowClosed());
}

TEST_F(RunModeTest, RunBoxRunsItsTextAndEscapeOnlyHidesIt) {
    startOn(rows(2));
    form->mnuMyRun_Click();
    QTest::keyClicks(control<QLineEdit>(*form, "myRun"), "notepad");
    // The release reaches whatever has the focus once the box is gone.
    key(Qt::Key_Escape);
    // Escape only hides the box. Its text is kept, no run happens and the window stays.
    EXPECT_TRUE(control<QLineEdit>(*form, "myRun")->isHidden());
    EXPECT_FALSE(windowClosed());
    EXPECT_TRUE(shellCalls().isEmpty());

    // The text is offered again; Enter runs it and closes the window.
    form->mnuMyRun_Click();
    // The box is offered again with the text it held before.
    EXPECT_EQ(control<QLineEdit>(*form, "myRun")->text(), "notepad");
    key(Qt::Key_Return);
    EXPECT_EQ(shellCalls(), QStringList{"shellExecute|notepad||"});
    EXPECT_TRUE(windowClosed());
}

TEST_F(RunModeTest, RunBoxRunsAProgramTypedWithItsArguments) {
    startOn(rows(2));
    form->mnuMyRun_Click();
    QTest::keyClicks(control<QLineEdit>(*form, "myRun"), "gedit 'my notes.txt'");
    // The whole text fails first. The second try is split at the first space into program and
    // arguments, and the quotes are passed through as they are.
    plat.shellResults = {2, 42};
    key(Qt::Key_Return);
    // No folder is given for either attempt.
    EXPECT_EQ(shellCalls(), (QStringList{"shellExecute|gedit 'my notes.txt'||",
                                         "shellExecute|gedit|'my notes.txt'|"}));
    EXPECT_TRUE(dlg.messages().isEmpty());
}

// When both attempts fail, the message names the whole text and the program part alone.
TEST_F(RunModeTest, RunBoxSaysWhichProgramIsMissing) {
    startOn(rows(2));
    form->mnuMyRun_Click();
    QTest::keyClicks(control<QLineEdit>(*form, "myRun"), "no-such-tool --fast");
    plat.shellResults = {2, 2};
    key(Qt::Key_Return);
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].contains("\"no-such-tool --fast\""));
    EXPECT_TRUE(dlg.messages()[0].contains("\"no-such-tool\""));
}

TEST_F(RunModeTest, RunBoxCompletesFromThePlatform) {
    startOn(rows(2));
    plat.completions = {"gedit", "gimp"};
    form->mnuMyRun_Click();
    QTest::keyClicks(control<QLineEdit>(*form, "myRun"), "g");
    // Each text typed asks the platform for completions of that text.
    EXPECT_TRUE(plat.calls.contains("runCompletions|g"));
    auto* completer = control<QLineEdit>(*form, "myRun")->findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(completer->completionCount(), 2);
    // Escape first closes the list of completions, then the box, never
    // the window.
    key(Qt::Key_Escape);
    EXPECT_FALSE(completer->popup()->isVisible());
    EXPECT_FALSE(windowClosed());
    // After the completions close, keypad star is typed into the box as "*" rather than closing
    // it.
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(control<QLineEdit>(*form, "myRun")->text(), "g*");
    // A second Escape hides the box, still without closing the window.
    key(Qt::Key_Escape);
    EXPECT_TRUE(control<QLineEdit>(*form, "myRun")->isHidden());
    EXPECT_FALSE(windowClosed());
}

// Pendix is looked up as "Pendix.exe" in the program folder. When it is missing, a message names
// it and nothing is started.
TEST_F(RunModeTest, PendixGetsTheEntryOrIsReportedMissing) {
    startOn({"Tool\ttool\t/apps/\t-v"});
    form->Model().shown().setCurrent(1, true);
    form->mnuPendix_Click();
    EXPECT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages().value(0).contains("Pendix"));
    EXPECT_TRUE(plat.callsStartingWith("startCommandLine").isEmpty());
    EXPECT_FALSE(windowClosed());

    // This path contains a space, so the command line quotes it.
    plat.programs["Pendix.exe"] = "/opt/my tools/Pendix";
    form->mnuPendix_Click();
    // The command is the quoted program, "/300 /quit", then "/cmd:" with folder plus file and the
    // entry's arguments, e.g. "/apps/tool -v".
    EXPECT_EQ(
        plat.callsStartingWith("startCommandLine"),
        QStringList{"startCommandLine|'/opt/my tools/Pendix' /300 /quit /cmd:/apps/tool -v|2"});
    EXPECT_TRUE(plat.calls.contains("findProgram|Pendix.exe|" + dir.path()));
    EXPECT_FALSE(windowClosed());
}

using Copy = RunFixture;

// Copying puts the entry's full path on the clipboard and remembers it. Rows without a path to
// copy leave the remembered one as it was.
TEST_F(Copy, PutsTheEntrysFullPathOnTheClipboard) {
    startOn({"App\tapp\t/tools/", "Abs\t/tools/x\t/other/", "Bare\tgedit", "Sub",
             "Web\thttps://x.org"});
    form->Model().shown().setCurrent(1, true);
    // Folder "/tools/" and file "app" join to "/tools/app".
    form->mnuCopy_Click();
    EXPECT_EQ(plat.clipboard, "/tools/app");
    EXPECT_EQ(form->Model().copiedPath(), "/tools/app");
    form->Model().shown().setCurrent(2, true);
    form->CopyEntryPath();
    EXPECT_EQ(form->Model().copiedPath(), "/tools/x");
    // Row 3 is a bare program name, 4 a sublist and 5 a URL. None of them copies, so "/tools/x"
    // stays.
    for (int i : {3, 4, 5}) {
        form->Model().shown().setCurrent(i, true);
        form->CopyEntryPath();
        EXPECT_EQ(form->Model().copiedPath(), "/tools/x") << i;
    }
    // The clipboard was set just twice, for rows 1 and 2.
    EXPECT_EQ(plat.callsStartingWith("setClipboardText").size(), 2);

    // The current row without its selected mark copies nothing.
    form->Model().shown().setMarked(false);
    form->CopyEntryPath();
    EXPECT_EQ(form->Model().copiedPath(), "/tools/x");
    EXPECT_TRUE(dlg.shown.isEmpty());

    showResults(*form, {"Doc\tdoc.txt"});
    form->Model().shown().setCurrent(1, true);
    form->CopyEntryPath();
    // A found row with no folder copies its file name as it is.
    EXPECT_EQ(form->Model().copiedPath(), "doc.txt");
}

// Only an empty list has no current row.
TEST_F(Copy, NoCurrentRowIsReported) {
    startOn({});
    form->Model().setCopiedPath("/before/");
    form->mnuCopy_Click();
    // No current row gives this message and leaves the copied path unchanged.
    EXPECT_EQ(dlg.messages(), QStringList{"Item selected is not valid."});
    EXPECT_EQ(form->Model().copiedPath(), "/before/");
}
