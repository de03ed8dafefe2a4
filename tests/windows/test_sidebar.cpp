/*
 * Tests the sidebar strip, first through the pure placement function that turns an edge code, a
 * work area and a screen origin in twips into a strip rectangle, then through the main form built
 * by the fixture on a fake platform. The fixture writes a config and a two-entry list, sets the
 * fake DPI and starts the form; each test then changes the fake work area, screen or cursor and
 * checks the strip, the menu check and the saved config. The auto show/hide tests stop Timer2
 * first so that its later activity shows the strip started it.
 */
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "core/window/sidebarstrip.h"
#include "formfixture.h"
#include "waitfor.h"

namespace {

// Serves both to seed the config and to compare the saved file, so equality checks hold only if
// the form writes these keys in this order with CRLF endings.
QByteArray cfg(int sidebar, bool autoHide = false) {
    return "Desktop\r\nHotkey=K\r\nWindow2mouse=0\r\nHover select=0\r\nHide when recalled=0\r\n"
           "Use page up/down as arrows=0\r\nSideBar=" +
           QByteArray::number(sidebar) + "\r\nAuto Show/Hide=" + (autoHide ? "1" : "0") +
           "\r\nQuickSearch=0\r\nEditor=\r\n";
}

}  // namespace

TEST(SidebarStrip, FourEdgesOfTheWorkArea) {
    // A panel of 600 twips along the bottom, and one of 300 on the left.
    const QRect work(300, 0, 19200, 14760);
    // The strip is 50 twips thick; edge codes 1 to 4 are top, left, right and bottom.
    EXPECT_EQ(sidebarstrip::place(1, work, {0, 0}), QRect(300, 0, 18000, 50));
    EXPECT_EQ(sidebarstrip::place(2, work, {0, 0}), QRect(0, 300, 50, 14460));
    // The right strip ends at the work area's right edge: 19450 + 50 = 300 + 19200.
    EXPECT_EQ(sidebarstrip::place(3, work, {0, 0}), QRect(19450, 300, 50, 14460));
    // The bottom strip ends at the work area's bottom: 14710 + 50 = 14760.
    EXPECT_EQ(sidebarstrip::place(4, work, {0, 0}), QRect(300, 14710, 18600, 50));
    // Codes outside 1 to 4 give an empty optional, meaning no strip.
    EXPECT_FALSE(sidebarstrip::place(0, work, {0, 0}));
    EXPECT_FALSE(sidebarstrip::place(5, work, {0, 0}));
    // A panel at the top: the top strip lies over it, at the screen's edge.
    EXPECT_EQ(sidebarstrip::place(1, QRect(0, 450, 19200, 14910), {0, 0})->top(), 0);
}

TEST(SidebarStrip, SecondMonitorIsMeasuredFromItsOwnEdges) {
    const QRect work(19200, 0, 28800, 15600);
    const QPoint origin(19200, 0);
    EXPECT_EQ(sidebarstrip::place(1, work, origin), QRect(19500, 0, 27600, 50));
    // The left strip starts at the monitor's own origin, x = 19200, not at zero.
    EXPECT_EQ(sidebarstrip::place(2, work, origin), QRect(19200, 300, 50, 15300));
    // 47950 + 50 = 19200 + 28800, the right edge of this monitor's work area.
    EXPECT_EQ(sidebarstrip::place(3, work, origin), QRect(47950, 300, 50, 15300));
    EXPECT_EQ(sidebarstrip::place(4, work, origin), QRect(19500, 15550, 28200, 50));
}

class SidebarTest : public FormFixture {
protected:
    Form1& startWith(int sidebar, bool autoHide = false) {
        writeFile("Brennomix.cfg", cfg(sidebar, autoHide));
        writeList("Brennomix", {"one\tone.exe", "two\ttwo.exe"});
        // 10 twips a pixel: strips land on whole pixels.
        plat.dpiX = plat.dpiY = 144;
        return start();
    }
    QRect strip() const { return form->sidebar().geometry(); }
    void moveOnStrip() {
        Sidebar& s = form->sidebar();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 20), s.mapToGlobal(QPointF(2, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &move);
    }
};

TEST_F(SidebarTest, ConfiguredPositionShowsTheStripAtStartUp) {
    plat.work = {0, 0, 1280, 994};
    startWith(2);
    EXPECT_TRUE(form->SidebarShown());
    EXPECT_TRUE(control<QAction>(*form, "mnuSideBar")->isChecked());
    // A 30-pixel inset at the top leaves 994 - 30 = 964 pixels of height.
    EXPECT_EQ(strip(), QRect(0, 30, 5, 964));
    EXPECT_TRUE(form->sidebar().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form->sidebar().windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

TEST_F(SidebarTest, MenuItemTurnsTheRightEdgeOnAndEverythingOff) {
    startWith(0);
    EXPECT_FALSE(form->SidebarShown());
    form->mnuSideBar_Click();
    EXPECT_TRUE(form->SidebarShown());
    EXPECT_TRUE(control<QAction>(*form, "mnuSideBar")->isChecked());
    // The right strip sits 5 pixels in from the 1280-pixel width: 1280 - 5 = 1275.
    EXPECT_EQ(strip(), QRect(1275, 30, 5, 964));
    EXPECT_EQ(readFile("Brennomix.cfg"), cfg(3));
    form->mnuSideBar_Click();
    EXPECT_FALSE(form->SidebarShown());
    EXPECT_FALSE(control<QAction>(*form, "mnuSideBar")->isChecked());
    EXPECT_EQ(readFile("Brennomix.cfg"), cfg(0));
    // Turned on again it is the right edge, whatever it was before.
    form->Cfg().sidebarPosition = 1;
    form->mnuSideBar_Click();
    form->mnuSideBar_Click();
    form->mnuSideBar_Click();
    EXPECT_EQ(form->Cfg().sidebarPosition, 3);
    EXPECT_EQ(readFile("Brennomix.cfg"), cfg(3));
}

TEST_F(SidebarTest, ShowingTheWindowFollowsAMovedPanelAndAnotherScreen) {
    startWith(4);
    // The bottom strip sits at 994 - 5 = 989 and is inset 30 pixels at each end: 1280 - 60 = 1220.
    EXPECT_EQ(strip(), QRect(30, 989, 1220, 5));
    // The panel moved to the top, then the window went to a second screen.
    plat.work = {0, 40, 1280, 984};
    form->myShowWin();
    // The new work area ends at 40 + 984 = 1024, so the strip moves to 1024 - 5 = 1019.
    EXPECT_EQ(strip(), QRect(30, 1019, 1220, 5));
    plat.screen = {1280, 0, 1920, 1080};
    plat.work = {1280, 0, 1920, 1050};
    form->myShowWin();
    // On the second screen it is 1280 + 30 = 1310 across, 1050 - 5 = 1045 down and 1920 - 60 =
    // 1860 wide.
    EXPECT_EQ(strip(), QRect(1310, 1045, 1860, 5));
}

TEST_F(SidebarTest, ClickTogglesTheMainWindow) {
    startWith(3);
    ASSERT_TRUE(form->isVisible());
    QTest::mouseClick(&form->sidebar(), Qt::LeftButton, {}, QPoint(2, 20));
    EXPECT_FALSE(form->isVisible());
    // A right click shows the window again, so either button toggles it.
    QTest::mouseClick(&form->sidebar(), Qt::RightButton, {}, QPoint(2, 20));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SidebarTest, WithoutAutoShowHideMovesDoNothing) {
    startWith(3);
    form->hide();
    moveOnStrip();
    EXPECT_FALSE(form->sidebar().Arming());
    EXPECT_FALSE(control<QTimer>(*form, "Timer2")->isActive());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(SidebarTest, RestingPointerArmsThenShowsTheWindowUnderIt) {
    startWith(3, true);
    control<QTimer>(*form, "Timer2")->stop();
    form->hide();
    plat.cursor = QPoint(1277, 500);  // on the strip
    // Clearing the recorded calls ensures that only the cursor move made when the window is shown
    // gets counted.
    plat.calls.clear();
    moveOnStrip();
    // The pause does not block: events run meanwhile.
    EXPECT_TRUE(form->sidebar().Arming());
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
    EXPECT_TRUE(control<QTimer>(*form, "Timer2")->isActive());
    const QStringList moved = plat.callsStartingWith("setCursorPos");
    ASSERT_EQ(moved.size(), 1);
    // The pointer is put at the window's horizontal centre, 60 pixels below its top.
    EXPECT_EQ(moved[0], QString("setCursorPos|%1|%2")
                            .arg(form->TwipsToPixels(form->Left() + form->Width() / 2, false))
                            .arg(form->TwipsToPixels(form->Top(), true) + 60));
}

// Pushed against the screen's edge, the pointer comes back to the pixel
// where it last left the strip; Qt reports no move there, only the entry.
TEST_F(SidebarTest, ComingOntoTheStripIsATouch) {
    startWith(3, true);
    control<QTimer>(*form, "Timer2")->stop();
    form->hide();
    plat.cursor = QPoint(1277, 500);
    // The entry carries only local, scene and global positions, and no move event follows it.
    QEnterEvent enter(QPointF(2, 20), form->sidebar().mapToGlobal(QPointF(2, 20)),
                      form->sidebar().mapToGlobal(QPointF(2, 20)));
    QApplication::sendEvent(&form->sidebar(), &enter);
    EXPECT_TRUE(form->sidebar().Arming());
    ASSERT_TRUE(waitFor([&] { return form->isVisible(); }));
}

TEST_F(SidebarTest, PointerThatOnlyCrossesTheStripShowsNothing) {
    startWith(3, true);
    control<QTimer>(*form, "Timer2")->stop();
    form->hide();
    plat.cursor = QPoint(1277, 500);
    moveOnStrip();
    // The pointer leaves the strip before the pause ends, so arming lapses without showing the
    // window.
    plat.cursor = QPoint(900, 500);  // gone on
    ASSERT_TRUE(waitFor([&] { return !form->sidebar().Arming(); }));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(
        control<QTimer>(*form, "Timer2")->isActive());  // armed; it stops itself at its tick
}
