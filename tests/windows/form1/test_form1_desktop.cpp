#include <QMenu>
#include <QTest>
#include <QTimer>

#include "formfixture.h"
#include "windows/form2.h"
#include "windows/trayicon.h"

class DesktopTest : public FormFixture {
protected:
    // Writes a config with Desktop and Hotkey lines and a two-row list before starting; when
    // resident is false, the tray command is given once after start.
    Form1& startResident(bool resident = true) {
        writeFile("Brennomix.cfg", "Desktop\r\nHotkey=K\r\n");
        writeList("Brennomix", {"one\t/usr/bin/one", "two\ttwo.exe"});
        start(resident ? QString() : QString());
        if (!resident) form->mnuTray_Click();
        return *form;
    }
};

TEST_F(DesktopTest, DateLineAndStartTimeTips) {
    // 125 * 60000 ms is 125 minutes of uptime, the figure the Browse tip must end with.
    plat.uptime = 125 * 60000;
    startResident();
    form->UpdateDateAndStartTime();
    EXPECT_TRUE(control<QPushButton>(*form, "Browse")->toolTip().startsWith("System start time: "));
    EXPECT_TRUE(control<QPushButton>(*form, "Browse")->toolTip().endsWith(" (before 125 minutes)"));
    // The tray tip is the button tip cut at " (before", so it holds the start time without the
    // minutes since.
    EXPECT_EQ(control<TrayIcon>(*form, "t")->Tooltip(),
              control<QPushButton>(*form, "Browse")->toolTip().section(" (before", 0, 0));
    EXPECT_TRUE(control<QLabel>(*form, "mDate")->text().contains("18"));
    EXPECT_EQ(control<QLabel>(*form, "mDate")->text(),
              control<QLabel>(*form, "mDate")->text().toUpper());
    // The whole line shows: below the list's rows, above the window's edge.
    EXPECT_GE(control<QLabel>(*form, "mDate")->height(),
              control<QLabel>(*form, "mDate")->fontMetrics().height());
    EXPECT_LE(control<QLabel>(*form, "mDate")->geometry().bottom(), form->rect().bottom());
    // The label may reach up to 8 pixels into the list's area, but must start no higher than that.
    EXPECT_GE(
        control<QLabel>(*form, "mDate")->y(),
        control<ListView>(*form, "List1")->y() + control<ListView>(*form, "List1")->height() - 8);
    EXPECT_EQ(control<QLabel>(*form, "mDate")->width(), control<ListView>(*form, "List1")->width());
}

TEST_F(DesktopTest, NotResidentLeavesTheTrayAlone) {
    startResident(false);
    plat.calls.clear();
    form->UpdateDateAndStartTime();
    EXPECT_TRUE(plat.callsStartingWith("tray").isEmpty());
    EXPECT_FALSE(control<QPushButton>(*form, "Browse")->toolTip().isEmpty());
}

TEST_F(DesktopTest, IconsToggleAndHideWithMinimiseShowsThemAgain) {
    startResident();
    plat.calls.clear();
    // Three toggles send hide, show, hide; hide-with-minimise then shows the icons again before
    // showing the desktop, and minimise shows the desktop once more.
    form->mnuHideIcons_Click();
    form->mnuHideIcons_Click();
    form->mnuHideIcons_Click();
    form->mnuHideMinimize_Click();
    form->mnuMinimize_Click();
    EXPECT_EQ(plat.calls, (QStringList{"setDesktopIconsShown|0", "setDesktopIconsShown|1",
                                       "setDesktopIconsShown|0", "setDesktopIconsShown|1",
                                       "showDesktop", "showDesktop"}));
}

TEST_F(DesktopTest, ShowDesktopWordHidesIconsAndMinimises) {
    startResident();
    plat.calls.clear();
    form->DeliverWords({"aa", "/showdesktop"});
    // Only calls that start with s and contain esktop are kept, so the check sees the icon and
    // show-desktop calls in order and nothing else.
    EXPECT_EQ(plat.callsStartingWith("s").filter("esktop"),
              (QStringList{"setDesktopIconsShown|0", "showDesktop"}));
}

// A desktop with no icons the launcher can hide says so, and the toggle
// stays where it was; the launcher's own window is hidden, never
// minimised, when every window makes way for the desktop.
TEST_F(DesktopTest, IconsThatCannotBeHiddenAreSaidAndShowDesktopHidesTheLauncher) {
    startResident();
    plat.desktopIcons = false;
    // The first press only reports the message; because the toggle did not flip, the next press
    // still asks to hide (0) rather than to show.
    form->mnuHideIcons_Click();
    EXPECT_EQ(dlg.messages(), QStringList{"Brennomix cannot hide the icons of this desktop."});
    plat.calls.clear();
    form->mnuHideIcons_Click();
    EXPECT_EQ(plat.callsStartingWith("setDesktopIconsShown"),
              QStringList{"setDesktopIconsShown|0"});

    ASSERT_TRUE(form->isVisible());
    form->DeliverWords({"aa", "/showdesktop"});
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(plat.calls.contains("showDesktop"));
    form->myShowWin();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(DesktopTest, LockThatFailsIsSaid) {
    startResident();
    form->mnuLock_Click();
    EXPECT_TRUE(dlg.messages().isEmpty());
    // The first lock succeeds with no message; once the platform reports failure, the relayed
    // /lock word makes the second lockSession call, and it is the only one reported.
    plat.lockResult = false;
    form->DeliverWords({"aa", "/lock"});
    EXPECT_EQ(plat.callsStartingWith("lockSession").size(), 2);
    EXPECT_EQ(dlg.messages(), QStringList{"The session could not be locked."});
}

TEST_F(DesktopTest, HelpButtonRules) {
    startResident();
    // Timer2 is started first, so that its stop by the middle button can be seen.
    control<QTimer>(*form, "Timer2")->start();
    plat.calls.clear();
    form->myHelp_MouseUp(4, 0, 0, 0);  // middle: only the auto-hide timer stops
    EXPECT_FALSE(control<QTimer>(*form, "Timer2")->isActive());
    EXPECT_EQ(form->Settings(), nullptr);
    EXPECT_TRUE(plat.calls.isEmpty());
    EXPECT_TRUE(dlg.shown.isEmpty());
    form->Model().shown().setCurrent(1, true);
    form->myHelp_MouseUp(2, 0, 0, 0);  // right: copies the entry
    EXPECT_EQ(plat.clipboard, "/usr/bin/one");
    EXPECT_EQ(form->Settings(), nullptr);
    // Only the real left click opens the Settings window; neither earlier click created it.
    QTest::mouseClick(control<QPushButton>(*form, "myHelp"), Qt::LeftButton);
    ASSERT_NE(form->Settings(), nullptr);
    EXPECT_TRUE(form->Settings()->isVisible());
}

TEST_F(DesktopTest, StatusLetterAndTopButtonClicks) {
    startResident();
    // Left-clicks flip stay open: the letter goes from the residency marker R to S and back to R.
    form->Label3_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(control<QLabel>(*form, "Label3")->text(), "S");
    EXPECT_TRUE(form->Model().modes().stayOpen);
    form->Label3_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(control<QLabel>(*form, "Label3")->text(), "R");
    form->Label3_MouseUp(2, 0, 0, 0);  // any other button: residency off
    EXPECT_FALSE(form->Model().modes().resident);
    EXPECT_EQ(control<QLabel>(*form, "Label3")->text(), "");
}

// Right-clicks on the button strip act as each button has it, and none of
// them also opens the context menu.
TEST_F(DesktopTest, RightClicksOnTheButtonStrip) {
    startResident();
    form->activateWindow();
    form->Model().shown().setCurrent(1, true);
    int contextMenus = 0;
    // Counts each time the context menu is about to show; the checks at the end expect none from
    // the buttons and one from the background.
    QObject::connect(control<QMenu>(*form, "menu1"), &QMenu::aboutToShow, [&] { ++contextMenus; });
    bool desktopMenu = false;
    QObject::connect(control<QMenu>(*form, "menu2"), &QMenu::aboutToShow, [&] {
        desktopMenu = true;
        // Closing on the next turn of the event loop lets a menu shown with exec return, so the
        // click that opened it does not hold up the test.
        QTimer::singleShot(0, control<QMenu>(*form, "menu2"), &QMenu::close);
    });
    // Any menu that does open is closed again, so nothing waits on it.
    QObject::connect(control<QMenu>(*form, "menu1"), &QMenu::aboutToShow, [this] {
        QTimer::singleShot(0, control<QMenu>(*form, "menu1"), &QMenu::close);
    });

    QTest::mouseClick(control<QPushButton>(*form, "myHelp"), Qt::RightButton);
    EXPECT_EQ(plat.clipboard, "/usr/bin/one");
    EXPECT_EQ(form->Settings(), nullptr);
    QTest::mouseClick(control<QPushButton>(*form, "Parent"), Qt::RightButton);
    EXPECT_TRUE(desktopMenu);
    // Taken before the click, so the check after it shows that a right-click on Browse flips
    // whether the status letter is hidden.
    const bool statusShown = !control<QLabel>(*form, "Label3")->isHidden();
    QTest::mouseClick(control<QPushButton>(*form, "Browse"), Qt::RightButton);
    EXPECT_EQ(control<QLabel>(*form, "Label3")->isHidden(), statusShown);
    QTest::mouseClick(control<QPushButton>(*form, "Find"), Qt::RightButton);
    EXPECT_FALSE(control<QLineEdit>(*form, "Text2")->isHidden());
    // A right-click on Find shows the search box, and a middle click hides it again.
    QTest::mouseClick(control<QPushButton>(*form, "Find"), Qt::MiddleButton);
    EXPECT_TRUE(control<QLineEdit>(*form, "Text2")->isHidden());
    EXPECT_EQ(contextMenus, 0);
    // The window background still opens it.
    QTest::mouseClick(form.get(), Qt::RightButton, {}, QPoint(2, form->height() - 2));
    EXPECT_EQ(contextMenus, 1);
}
