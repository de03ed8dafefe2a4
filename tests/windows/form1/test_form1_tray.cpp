/*
 * Tests Form1's tray icon and global hotkey through a FakePlatform that records each platform call
 * as a "name|argument" string and lets a test emit tray clicks and hotkey presses as signals.
 * TrayTest writes a config with the chosen hotkey letter, a top list and a sublist, then starts
 * the form; each test checks the recorded calls, the dialog messages, visibility and the model's
 * modes. Residency, shown by the status letter "R", decides whether closing hides the window into
 * the tray or ends the program. The last two tests drive a TrayIcon on its own, with no form.
 */
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "form1hooks.h"
#include "formfixture.h"
#include "waitfor.h"
#include "windows/form2.h"
#include "windows/trayicon.h"

namespace {
// Two tests expect this exact text, so it must match the form's message word for word.
const char* const kNoTrayPressK =
    "This desktop has no notification area, so Brennomix has no tray icon.\r\n"
    "Brennomix keeps running hidden; press Super+K or start Brennomix again to bring it back.";

// Lines are joined with CRLF: "Desktop" first, then Hotkey, with window-to-mouse and hover
// selection off and only hide-when-recalled chosen by the caller; an empty letter gives a bare
// "Hotkey=".
QByteArray cfg(const char* hotkey, bool hideWhenRecalled = false) {
    return QByteArray("Desktop\r\nHotkey=") + hotkey + "\r\nWindow2mouse=0\r\nHover select=0\r\n" +
           "Hide when recalled=" + (hideWhenRecalled ? "1" : "0") + "\r\n";
}
}  // namespace

class TrayTest : public FormFixture {
protected:
    // Every file is written before start() because the form reads the config and the lists while
    // starting; the top list holds "top" with a program and "sub" with none, and the file msub
    // appears in titles as "sub".
    Form1& startWith(const char* hotkey, bool hideWhenRecalled = false, const QString& cmd = {}) {
        writeFile("Brennomix.cfg", cfg(hotkey, hideWhenRecalled));
        writeList("Brennomix", {"top\ttop.exe", "sub"});
        writeList("msub", {"inner\tinner.exe"});
        return start(cmd);
    }
};

TEST_F(TrayTest, StartUpMakesTheProgramResidentWithIconAndHotkey) {
    startWith("K");
    EXPECT_TRUE(form->Model().modes().resident);
    EXPECT_EQ(form->Model().modes().statusLetter(), "R");
    // Added, then modified by the start-time tip.
    EXPECT_NE(control<TrayIcon>(*form, "t")->State(), 0);
    // Start-up adds exactly one icon, with an empty tooltip argument, and grabs once with 75, the
    // value later tests emit as the K hotkey.
    EXPECT_EQ(plat.callsStartingWith("trayAdd"), QStringList{"trayAdd|"});
    EXPECT_EQ(plat.callsStartingWith("grabHotkey"), QStringList{"grabHotkey|75"});
    EXPECT_TRUE(Form1Hooks::hotkeyHooked(*form));
    EXPECT_TRUE(dlg.shown.isEmpty());
}

TEST_F(TrayTest, NoHotkeyLetterGrabsNothing) {
    startWith("");
    EXPECT_TRUE(form->Model().modes().resident);
    EXPECT_TRUE(plat.callsStartingWith("grabHotkey").isEmpty());
    // hotkeyHooked tells whether the form listens to plat.hotkeyPressed; with no grab it does not,
    // so the press below leaves the hidden window hidden.
    EXPECT_FALSE(Form1Hooks::hotkeyHooked(*form));
    // A hotkey that arrives anyway is not listened to.
    form->hide();
    emit plat.hotkeyPressed(75);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TrayTest, TakenHotkeyIsSaidAndResidencyStays) {
    // The result is set before start so the start-up grab already sees Taken; the lowercase letter
    // is still named Super+K, and the form stays hooked.
    plat.hotkeyResult = Platform::HotkeyResult::Taken;
    startWith("k");
    EXPECT_EQ(dlg.messages(), QStringList{"Hotkey (Super+K) already taken by another application"});
    EXPECT_TRUE(form->Model().modes().resident);
    EXPECT_TRUE(Form1Hooks::hotkeyHooked(*form));
}

TEST_F(TrayTest, LeavingResidencyKeepsTheHotkey) {
    startWith("K");
    // mnuTray_Click toggles residency: switching it off removes the icon and clears the letter but
    // keeps the grab, so switching back adds a second icon while grabHotkey stays at one call.
    form->mnuTray_Click();
    EXPECT_FALSE(form->Model().modes().resident);
    EXPECT_EQ(form->Model().modes().statusLetter(), "");
    EXPECT_TRUE(plat.calls.contains("trayRemove"));
    EXPECT_FALSE(plat.calls.contains("releaseHotkey"));
    // The hotkey still shows the window.
    form->hide();
    emit plat.hotkeyPressed(75);
    EXPECT_TRUE(form->isVisible());
    // Back to residency: a new icon, no second grab.
    form->mnuTray_Click();
    EXPECT_EQ(plat.callsStartingWith("trayAdd").size(), 2);
    EXPECT_EQ(plat.callsStartingWith("grabHotkey").size(), 1);
    EXPECT_EQ(form->Model().modes().statusLetter(), "R");
}

TEST_F(TrayTest, ResidencyMarkerReplacesStayOpen) {
    startWith("");
    form->mnuTray_Click();
    // "S" is written into Label3 by hand to stand for the stay-open marker; switching residency
    // back on replaces it with "R".
    control<QLabel>(*form, "Label3")->setText("S");
    form->mnuTray_Click();
    EXPECT_EQ(form->Model().modes().statusLetter(), "R");
    form->mnuTray_Click();
    EXPECT_EQ(form->Model().modes().statusLetter(), "");
}

TEST_F(TrayTest, LeftClickOnTheIconHidesAndShowsWithoutReloading) {
    startWith("K");
    QString sub = "msub";
    // A sublist is loaded first so the test can see the window come back on that list, not on a
    // reloaded top list.
    form->LoadList(sub);
    // A press and release of button 1 hides the window and marks it hidden from the tray; a lone
    // release then shows it again.
    emit plat.trayMouseDown(1);
    emit plat.trayMouseUp(1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Form1Hooks::hiddenFromTray(*form));
    EXPECT_TRUE(form->Model().modes().resident);
    plat.calls.clear();
    emit plat.trayMouseUp(1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(plat.calls.contains("activateWindow"));
    EXPECT_EQ(form->windowTitle(), "Brennomix sub");
    EXPECT_TRUE(waitFor([this] { return control<ListView>(*form, "List1")->hasFocus(); }));
}

TEST_F(TrayTest, DoubleClickTogglesOnceForEachRelease) {
    startWith("K");
    // The double click between the two releases toggles nothing itself; each release toggles once,
    // hidden then shown, so the window ends visible.
    emit plat.trayMouseDown(1);
    emit plat.trayMouseUp(1);
    emit plat.trayMouseDblClick(1);
    emit plat.trayMouseUp(1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TrayTest, RightClickOpensTheDesktopMenuAtThePointer) {
    startWith("K");
    plat.cursor = {300, 200};
    QRect shownAt;
    bool leftClickIgnored = false;
    // The right-button release opens menu2 at the cursor and the emit below returns only after the
    // menu closes, so this zero-delay callback runs while it is open: it reads the menu's
    // geometry, sends a left release, and closes the menu.
    QTimer::singleShot(0, [&] {
        shownAt = control<QMenu>(*form, "menu2")->geometry();
        // While the menu is open, further clicks on the icon wait.
        emit plat.trayMouseUp(1);
        leftClickIgnored = form->isVisible();
        control<QMenu>(*form, "menu2")->close();
    });
    emit plat.trayMouseUp(2);
    EXPECT_EQ(shownAt.topLeft(), QPoint(300, 200));
    EXPECT_TRUE(leftClickIgnored);
    EXPECT_FALSE(control<QMenu>(*form, "menu2")->isVisible());
}

TEST_F(TrayTest, TheTrayMenuOpensTheSettingsAndQuits) {
    startWith("K");
    // Closing while resident only hides, so the tray menu's actions are used on a hidden window.
    form->close();
    ASSERT_FALSE(form->isVisible());
    control<QAction>(*form, "mnuSettings")->trigger();
    ASSERT_NE(form->Settings(), nullptr);
    EXPECT_TRUE(form->Settings()->isVisible());
    form->Settings()->close();

    // Quit ends a resident program from a hidden window, icon and all.
    control<QAction>(*form, "mnuStay")->trigger();
    ASSERT_TRUE(form->Model().modes().stayOpen);
    plat.calls.clear();
    control<QAction>(*form, "mnuQuit")->trigger();
    EXPECT_TRUE(form->Ended());
    EXPECT_TRUE(plat.calls.contains("trayRemove"));
}

TEST_F(TrayTest, HotkeyShowsTheHiddenWindowWithTheFocusInTheList) {
    startWith("K");
    form->close();
    ASSERT_FALSE(form->isVisible());
    plat.calls.clear();
    emit plat.hotkeyPressed(75);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(plat.calls.contains("activateWindow"));
    // Focus reaches the list only after the event loop runs, hence the wait.
    EXPECT_TRUE(waitFor([this] { return control<ListView>(*form, "List1")->hasFocus(); }));
    // Without hideWhenRecalled a second press only brings it to the front.
    emit plat.hotkeyPressed(75);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TrayTest, HotkeyWithHideWhenRecalledAsksTheDispatcherToHide) {
    // With hide-when-recalled on, a press on the visible window hides it without ending the
    // program.
    startWith("K", true);
    ASSERT_TRUE(form->isVisible());
    // A recall of the visible window hides it, as the word of a second copy.
    emit plat.hotkeyPressed(75);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Ended());
    // A hidden window is shown, whatever the setting.
    emit plat.hotkeyPressed(75);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TrayTest, ClosingWhileResidentHidesAndReloadsTheTopList) {
    // Started on msub and widened to 9000 twips, the window on closing must fall back to 4650
    // twips and the top list, with no dialog.
    startWith("K", false, "msub");
    EXPECT_EQ(form->windowTitle(), "Brennomix sub");
    form->SetWidth(9000);
    form->close();
    EXPECT_FALSE(form->Ended());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Brennomix Launcher");
    EXPECT_EQ(titles(), (QStringList{"top", "sub"}));
    EXPECT_EQ(form->Width(), 4650);
    EXPECT_TRUE(dlg.shown.isEmpty());
}

TEST_F(TrayTest, ARecallShowsTheListAsAnotherProgramLeftIt) {
    startWith("K");
    form->close();
    ASSERT_FALSE(form->isVisible());
    // The list file is rewritten behind the hidden form; the recall reads it again, and the save
    // writes each entry as six tab-separated fields ending in CRLF.
    writeList("Brennomix", {"synced\tsynced.exe", "top\ttop.exe", "sub"});
    emit plat.hotkeyPressed(75);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(titles(), (QStringList{"synced", "top", "sub"}));
    // A save from here keeps it.
    ASSERT_TRUE(form->SaveList());
    EXPECT_EQ(readFile("Brennomix.ini"),
              "synced\tsynced.exe\t\t\t\t\r\ntop\ttop.exe\t\t\t\t\r\nsub\t\t\t\t\t\r\n");
    EXPECT_TRUE(dlg.shown.isEmpty());
}

TEST_F(TrayTest, EndingReleasesTheHotkeyAndRemovesTheIcon) {
    startWith("K");
    // Residency is switched off first so closing ends the program; calls are cleared so both the
    // release and the icon removal must come from that ending.
    form->mnuTray_Click();
    plat.calls.clear();
    form->close();
    EXPECT_TRUE(form->Ended());
    EXPECT_TRUE(plat.calls.contains("releaseHotkey"));
    EXPECT_TRUE(plat.calls.contains("trayRemove"));
}

TEST_F(TrayTest, MissingTrayIsSaidOnceAtTheFirstHide) {
    // With no tray nothing is said at start; the message comes at the first hide, and a show
    // followed by a second close adds no second message.
    plat.tray = false;
    startWith("K");
    EXPECT_TRUE(dlg.shown.isEmpty());
    form->close();
    EXPECT_EQ(dlg.messages(), QStringList{kNoTrayPressK});
    form->myShowWin();
    form->close();
    EXPECT_EQ(dlg.messages().size(), 1);
}

TEST_F(TrayTest, MissingHotkeyIsSaidOnceAtTheFirstHideWithTheCommandToBind) {
    // An Unavailable grab makes the form ask the desktop to bind 75 to the program's path; the
    // user is told only at the first hide.
    plat.hotkeyResult = Platform::HotkeyResult::Unavailable;
    startWith("K");
    EXPECT_EQ(plat.callsStartingWith("bindDesktopHotkey"),
              QStringList{"bindDesktopHotkey|75|/opt/brennomix/brennomix"});
    EXPECT_TRUE(dlg.shown.isEmpty());
    form->close();
    EXPECT_EQ(dlg.messages(),
              QStringList{"The hotkey (Super+K) cannot be used on this desktop. To call "
                          "Brennomix with a key, bind one to the command "
                          "\"/opt/brennomix/brennomix\" in the desktop's keyboard settings.\r\n"
                          "Brennomix keeps running hidden; click its tray icon or start "
                          "Brennomix again to bring it back."});
}

// Where the desktop runs the launcher's command on the key itself, the key
// works as a hotkey would: nothing to tell but how to call it.
TEST_F(TrayTest, ADesktopShortcutStandsInForTheHotkey) {
    // The direct grab fails but the desktop binding succeeds, so with no tray the message is the
    // same as when the hotkey works.
    plat.hotkeyResult = Platform::HotkeyResult::Unavailable;
    plat.desktopHotkeyResult = Platform::HotkeyResult::Grabbed;
    plat.tray = false;
    startWith("K");
    form->close();
    EXPECT_EQ(dlg.messages(), QStringList{kNoTrayPressK});
}

// Set in the settings window where no key can be had, the way to call the
// launcher instead is said at once.
TEST_F(TrayTest, AHotkeySetWhereNoneCanBeGrabbedSaysWhatToDoAtOnce) {
    // Starting with no letter keeps start-up quiet; dlg.inputs answers the prompt behind Command1
    // with "j", and the second of the two messages gives the unavailable-hotkey text.
    plat.hotkeyResult = Platform::HotkeyResult::Unavailable;
    startWith("");
    form->mnuHelp_Click();
    ASSERT_TRUE(form->Settings() && form->Settings()->isVisible());
    dlg.inputs.push_back(QString("j"));
    control<QPushButton>(*form->Settings(), "Command1")->click();
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(dlg.messages()[1].startsWith("The hotkey (Super+J) cannot be used"));
    form->Settings()->close();
}

// A notification area that draws icon menus itself gets the desktop menu,
// Settings and Quit among its items.
TEST_F(TrayTest, TheIconCarriesTheDesktopMenu) {
    startWith("K");
    // The form hands menu2 to the platform as the icon's menu; only object names are checked, not
    // their order.
    ASSERT_EQ(plat.trayMenu, control<QMenu>(*form, "menu2"));
    QStringList names;
    for (QAction* a : plat.trayMenu->actions()) names << a->objectName();
    EXPECT_TRUE(names.contains("mnuHideIcons") && names.contains("mnuLock") &&
                names.contains("mnuSettings") && names.contains("mnuQuit"));
}

// State is 0 before Add and after Remove, 1 after Add and 2 after Modify; a tooltip set before Add
// travels with the trayAdd call.
TEST(TrayIconClass, StateAndTooltip) {
    FakePlatform plat;
    TrayIcon icon(plat);
    EXPECT_EQ(icon.State(), 0);
    EXPECT_EQ(icon.Tooltip(), "");
    icon.SetTooltip("Started 08:15");
    EXPECT_EQ(icon.Tooltip(), "Started 08:15");
    icon.Add();
    EXPECT_EQ(icon.State(), 1);
    // Eighty characters are set, but only the first 63 reach the platform in the trayModify call.
    icon.SetTooltip(QString(80, u'x'));
    icon.Modify();
    EXPECT_EQ(icon.State(), 2);
    icon.Remove();
    EXPECT_EQ(icon.State(), 0);
    // The record holds 63 characters and the NUL that ends them.
    EXPECT_EQ(plat.calls, (QStringList{"trayAdd|Started 08:15", "trayModify|" + QString(63, u'x'),
                                       "trayRemove"}));
}

TEST(TrayIconClass, EventsCarryTheButtonAndSkipOthers) {
    FakePlatform plat;
    TrayIcon icon(plat);
    // Each spy forwards the button from the platform's matching tray signal; the release with
    // button 4 is not forwarded, so every spy records exactly one emission.
    QSignalSpy down(&icon, &TrayIcon::MouseDown), up(&icon, &TrayIcon::MouseUp),
        dbl(&icon, &TrayIcon::MouseDblClick);
    emit plat.trayMouseDown(2);
    emit plat.trayMouseUp(2);
    emit plat.trayMouseDblClick(1);
    emit plat.trayMouseUp(4);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);
    ASSERT_EQ(up.size(), 1);
    EXPECT_EQ(up[0][0].toInt(), 2);
    ASSERT_EQ(dbl.size(), 1);
    EXPECT_EQ(dbl[0][0].toInt(), 1);
}
