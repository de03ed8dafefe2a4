#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "core/app/shownrows.h"
#include "core/lists/contrast.h"
#include "followingview.h"
#include "numberedrows.h"
#include "waitfor.h"
#include "windows/listview.h"

namespace {

// Rows edited the way the launcher's list is: each change hands the rows
// on screen a new snapshot.
struct Edited {
    ShownRows shown;
    EditedRows rows;
    std::shared_ptr<const ListRows> snapshot() const { return std::make_shared<EditedRows>(rows); }
    void show(const QStringList& titles) {
        rows = EditedRows();
        for (const QString& t : titles)
            rows.add(ListEntry{t, {}, listfile::kDefaultTextColor, false});
        shown.show(snapshot());
    }
};

// Counts the view's walks over all of its rows.
class CountingView : public ListView {
public:
    int layouts = 0;
    void doItemsLayout() override {
        ++layouts;
        ListView::doItemsLayout();
    }
};

QString shownText(const ListModel& m, int row, int column = 0) {
    return m.data(m.index(row - 1, column), Qt::DisplayRole).toString();
}

}  // namespace

TEST(ListModel, FollowsEveryChangeOfTheRowsItShows) {
    Edited e;
    ListModel m;
    m.SetFont(QFont());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.Follow(e.shown);
    e.show({"a", "b"});
    EXPECT_EQ(m.Count(), 2);
    e.shown.inserted((e.rows.add(ListEntry{"c", {"c.exe"}}), e.snapshot()), 3, 3);
    e.rows.change(1).fields[2] = "args";
    e.rows.change(1).bold = true;
    e.shown.changed(e.snapshot(), 1, 1);
    e.rows.swap(1, 3);
    e.shown.changed(e.snapshot(), 1, 3);
    e.rows.remove(2);
    e.shown.removed(e.snapshot(), 2, 2);
    m.SetColumnText(2, "Filename");
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(shownText(m, 1), "c");
    EXPECT_EQ(shownText(m, 2), "a");
    EXPECT_EQ(shownText(m, 2, 3), "args");
    EXPECT_TRUE(m.data(m.index(1, 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Filename");
    e.shown.show(nullptr);
    EXPECT_EQ(m.Count(), 0);
}

// A field of megabytes shows only its start (never half a character), while
// the row keeps every character for saving.
TEST(ListModel, AHugeFieldShowsItsStartAndKeepsEveryCharacter) {
    const QString huge = QString(listfile::kMaxShownChars - 1, u'a') + QString::fromUtf8("😀") +
                         QString(1 << 20, u'b');
    Edited e;
    ListModel m;
    m.Follow(e.shown);
    e.rows.add(ListEntry{huge, {huge}});
    e.shown.show(e.snapshot());
    for (int column : {0, 1})
        EXPECT_EQ(shownText(m, 1, column), huge.left(listfile::kMaxShownChars - 1)) << column;
    EXPECT_EQ(e.shown.rows().title(1), huge);
}

TEST(ResultRows, ShowTheirLinesTitleAndColourAndCarryTheWholeLine) {
    const QStringList source = {"a\ta.exe", "!b\tb.exe", "c"};
    ResultRows found(
        int(source.size()), [source](int i) { return source[i]; },
        [](const QString& l) { return l.section(u'\t', 0, 0); },
        [](const QString& l) { return l.startsWith(u'!') ? 180u : listfile::kDefaultTextColor; });
    found.assign({1, 2, 7});
    ASSERT_EQ(found.count(), 3);
    EXPECT_EQ(found.title(1), "!b");
    EXPECT_EQ(found.color(1), 180u);
    EXPECT_EQ(found.entry(1).fields[0], "!b\tb.exe");
    EXPECT_EQ(found.entry(2).color, listfile::kDefaultTextColor);
    // A line the source no longer has shows as an empty row.
    EXPECT_EQ(found.entry(3).title, QString());
}

// The model's current row is what the view shows, marked or not, and the
// user's moves in the view are the model's.
TEST(ListView, DrawsTheModelsCurrentRowAndReportsTheUsersMoves) {
    Edited e;
    ListView v;
    showFollowing(v, e.shown);
    e.show({"a", "b", "c"});
    EXPECT_EQ(v.currentIndex().row(), 0);
    EXPECT_FALSE(v.selectionModel()->isRowSelected(0, {}));
    e.shown.setCurrent(3, true);
    EXPECT_EQ(v.currentIndex().row(), 2);
    EXPECT_TRUE(v.selectionModel()->isRowSelected(2, {}));
    e.shown.setMarked(false);
    EXPECT_EQ(v.currentIndex().row(), 2);
    EXPECT_FALSE(v.selectionModel()->isRowSelected(2, {}));

    v.setFocus();
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(e.shown.current(), 2);
    EXPECT_TRUE(e.shown.marked());
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {},
                      v.visualRect(v.model()->index(0, 0)).center());
    EXPECT_EQ(e.shown.current(), 1);
    // A click below the rows picks nothing.
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(10, 190));
    EXPECT_EQ(e.shown.current(), 1);
    EXPECT_TRUE(e.shown.marked());

    // A removed current row hands its place on, unpicked.
    e.rows.remove(1);
    e.shown.removed(e.snapshot(), 1, 1);
    EXPECT_EQ(e.shown.current(), 1);
    EXPECT_FALSE(e.shown.marked());
    EXPECT_EQ(v.currentIndex().row(), 0);
}

TEST(ListView, TypedCharacterSelectsTheNextRowBeginningWithIt) {
    Edited e;
    ListView v;
    showFollowing(v, e.shown);
    e.show({"alpha", "beta", "bravo", "charlie"});
    v.setFocus();
    QTest::keyClick(&v, Qt::Key_B);
    EXPECT_EQ(e.shown.current(), 2);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(&v, Qt::Key_B);
    EXPECT_EQ(e.shown.current(), 3);
}

// Only the moves the launcher relies on are the view's own: its copy
// shortcut, select-all, Home and End do nothing.
TEST(ListView, KeepsNoShortcutsOfItsOwnBesideTheLaunchersKeys) {
    Edited e;
    ListView v;
    showFollowing(v, e.shown);
    e.show({"a", "b", "c"});
    e.shown.setCurrent(2, true);
    v.setFocus();
    QGuiApplication::clipboard()->setText("kept");
    for (const auto& [key, mods] : {std::pair{Qt::Key_Insert, Qt::ControlModifier},
                                    {Qt::Key_C, Qt::ControlModifier},
                                    {Qt::Key_A, Qt::ControlModifier},
                                    {Qt::Key_Home, Qt::NoModifier},
                                    {Qt::Key_End, Qt::NoModifier},
                                    {Qt::Key_Right, Qt::NoModifier}}) {
        QTest::keyClick(&v, key, mods);
        EXPECT_EQ(e.shown.current(), 2) << key;
        EXPECT_EQ(v.selectionModel()->selectedRows().size(), 1) << key;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(e.shown.current(), 3);
}

TEST(ListView, KeyAndMouseEventsArriveInTheProgramsTerms) {
    Edited e;
    ListView v;
    v.resize(300, 200);
    v.show();
    v.SetTwipsPerPixel(15, 15);
    v.SetColumnWidth(1, 3900);
    v.SetRowHeight(16);
    v.Follow(e.shown);
    e.show({"a", "b", "c"});
    int lastKey = -1, lastShift = -1, pressed = 0, currentAtPress = 0;
    float lastY = -1;
    v.onKeyDown = [&](int& k, int s) {
        lastKey = k;
        lastShift = s;
        if (k == 40) k = 0;  // swallow Down
    };
    v.onMouseDown = [&](int b, int, float, float y) {
        pressed = b;
        lastY = y;
        currentAtPress = e.shown.current();
    };
    QTest::keyClick(&v, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lastKey, 40);
    EXPECT_EQ(lastShift, 3);
    EXPECT_EQ(e.shown.current(), 1);  // swallowed: the view did not move
    QTest::keyClick(&v, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(lastKey, 101);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(pressed, 1);
    EXPECT_FLOAT_EQ(lastY, 300);  // 20 pixels down the rows
    // The clicked row is the model's current one before the handler runs.
    EXPECT_EQ(currentAtPress, 2);
}

// A window hidden in the tray gets its list back while hidden; called back,
// it paints the rows it holds without first walking all of them, and shows
// them from the first row, which is current but not picked.
TEST(ListView, RowsGivenWhileHiddenAreLaidOutBeforeTheViewIsShownAgain) {
    ShownRows shown;
    CountingView v;
    showFollowing(v, shown);
    shown.show(std::make_shared<NumberedRows>(20));
    ASSERT_TRUE(waitFor([&] { return v.indexAt(QPoint(5, 5)).isValid(); }));
    v.hide();
    shown.show(std::make_shared<NumberedRows>(100'000));
    const int whileHidden = v.layouts;
    v.show();
    ASSERT_TRUE(waitFor([&] { return v.isVisible(); }));
    v.viewport()->repaint();
    EXPECT_EQ(v.layouts, whileHidden);
    EXPECT_EQ(v.indexAt(QPoint(5, 5)).row(), 0);
    EXPECT_EQ(v.currentIndex().row(), 0);
    EXPECT_TRUE(v.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(v.verticalScrollBar()->value(), 0);
    EXPECT_GT(v.verticalScrollBar()->maximum(), 0);
}

// A million rows load in one reset, scroll without a visible stall, and
// keep their current row at both ends; the figures are printed, not
// asserted (timings belong to the benchmarks).
TEST(MillionRows, LoadScrollAndMoveAtBothEnds) {
    ShownRows shown;
    ListView v;
    showFollowing(v, shown, 400, 600);
    QElapsedTimer t;
    t.start();
    shown.show(std::make_shared<NumberedRows>(1'000'000));
    QCoreApplication::processEvents();
    const qint64 load = t.elapsed();
    t.restart();
    QScrollBar* sb = v.verticalScrollBar();
    for (int step = 0; step < 50; ++step) {
        sb->setValue(sb->maximum() * step / 49);
        v.viewport()->repaint();
    }
    const qint64 scroll = t.elapsed();
    EXPECT_EQ(v.ListItems().Count(), 1'000'000);
    EXPECT_EQ(sb->value(), sb->maximum());
    // The last row is drawn at the bottom of the scrolled view.
    EXPECT_EQ(v.indexAt(QPoint(5, v.viewport()->height() - 2)).row(), 999'999);
    v.setFocus();
    // At the top nothing moves further up.
    shown.setCurrent(1, true);
    EXPECT_EQ(sb->value(), 0);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_PageUp}) {
        QTest::keyClick(&v, k);
        EXPECT_EQ(shown.current(), 1) << k;
    }
    QTest::keyClick(&v, Qt::Key_PageDown);
    const int page = shown.current() - 1;
    EXPECT_GT(page, 1);
    // At the bottom nothing moves further down; one page up is one page.
    shown.setCurrent(1'000'000, true);
    EXPECT_EQ(sb->value(), sb->maximum());
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown}) {
        QTest::keyClick(&v, k);
        EXPECT_EQ(shown.current(), 1'000'000) << k;
    }
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(shown.current(), 999'999);
    QTest::keyClick(&v, Qt::Key_PageUp);
    EXPECT_EQ(shown.current(), 999'999 - page);
    EXPECT_TRUE(v.selectionModel()->isRowSelected(999'998 - page, {}));
    // A reset to a subset starts again from its first row.
    t.restart();
    shown.show(std::make_shared<NumberedRows>(500'000));
    v.viewport()->repaint();
    const qint64 subset = t.elapsed();
    EXPECT_EQ(shown.current(), 1);
    EXPECT_EQ(v.currentIndex().row(), 0);
    EXPECT_EQ(sb->value(), 0);
    EXPECT_TRUE(v.selectionModel()->selectedRows().isEmpty());
    // One that keeps a current row far down shows that row, unpicked.
    shown.show(std::make_shared<NumberedRows>(600'000), 400'000);
    EXPECT_EQ(v.currentIndex().row(), 399'999);
    EXPECT_TRUE(v.viewport()->rect().contains(v.RowRect(400'000)));
    EXPECT_TRUE(v.selectionModel()->selectedRows().isEmpty());
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_EQ(shown.current(), 400'001);
    EXPECT_TRUE(shown.marked());
    // Back to the whole list: every row is there again, the last one too.
    shown.show(std::make_shared<NumberedRows>(1'000'000));
    shown.setCurrent(1'000'000, false);
    EXPECT_EQ(shownText(v.ListItems(), 1'000'000), "Entry 1000000");
    EXPECT_TRUE(v.viewport()->rect().contains(v.RowRect(1'000'000)));
    std::printf(
        "[ figures  ] 1,000,000 rows: reset+layout %lld ms, 50 scroll repaints %lld ms, "
        "reset to 500,000 and repaint %lld ms\n",
        static_cast<long long>(load), static_cast<long long>(scroll),
        static_cast<long long>(subset));
}
namespace {
// A desktop palette in effect for the test's span.
class DesktopPalette {
public:
    DesktopPalette(const QColor& base, const QColor& text) : saved_(QApplication::palette()) {
        QPalette p = saved_;
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        QApplication::setPalette(p);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};
}  // namespace

// A dark theme keeps the stored colours but draws them legibly, and draws
// each mode as a dark shade of its colour; a light one draws the mode
// colour itself. Palettes changed while the view is up are followed.
TEST(ListView, ModesAndRowColoursAreDrawnLegiblyOnLightAndDarkPalettes) {
    Edited e;
    ListView v;
    v.Follow(e.shown);
    e.rows.add(ListEntry{"tools", {}, listfile::kSublistColor, true});
    e.rows.add(ListEntry{"plain", {}});
    e.shown.show(e.snapshot());
    const ListModel& m = v.ListItems();
    auto shown = [&](int row) {
        return valueFromColor(m.data(m.index(row - 1, 0), Qt::ForegroundRole).value<QColor>());
    };
    auto base = [&] { return valueFromColor(v.palette().color(QPalette::Base)); };
    const std::uint32_t quickSearch = listfile::rgb(255, 255, 208);
    {
        DesktopPalette dark(QColor(0x3d, 0x3d, 0x3d), QColor(240, 240, 240));
        ASSERT_TRUE(waitFor([&] { return base() == listfile::rgb(0x3d, 0x3d, 0x3d); }));
        EXPECT_GE(contrast::ratio(shown(1), base()), contrast::kReadable);
        EXPECT_EQ(e.shown.rows().color(1), listfile::kSublistColor);
        v.SetBackColor(quickSearch);
        EXPECT_EQ(v.BackColor(), quickSearch);
        EXPECT_TRUE(contrast::isDark(base()));
        // Still yellow: red and green above blue.
        EXPECT_GT((base() >> 8) & 0xFF, (base() >> 16) + 30);
        for (int row : {1, 2}) EXPECT_GE(contrast::ratio(shown(row), base()), contrast::kReadable);
    }
    // Back on the light palette the search is pale yellow again, and the
    // entries show their own colours.
    ASSERT_TRUE(waitFor([&] { return base() == quickSearch; }));
    EXPECT_EQ(shown(1), listfile::kSublistColor);
    v.SetBackColor(ListView::kSystemWindowColor);
    EXPECT_EQ(v.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

// The desktop's font reaches the rows without a restart.
TEST(ListView, ANewDesktopFontReachesTheRows) {
    Edited e;
    ListView v;
    v.Follow(e.shown);
    e.show({"one"});
    const QFont saved = QApplication::font();
    QFont f = saved;
    f.setFamily(saved.family() == "Serif" ? "Sans" : "Serif");
    QApplication::setFont(f);
    auto rowFamily = [&] {
        return v.ListItems().data(v.ListItems().index(0, 0), Qt::FontRole).value<QFont>().family();
    };
    EXPECT_TRUE(waitFor([&] { return rowFamily() == f.family(); })) << rowFamily().toStdString();
    QApplication::setFont(saved);
    EXPECT_TRUE(waitFor([&] { return rowFamily() == saved.family(); }));
}
