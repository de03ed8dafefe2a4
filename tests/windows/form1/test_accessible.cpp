// What a screen reader is told of the main window: every control has a
// name, a row says its number and whether it is a sublist, the column
// headers are named while hidden, and Tab reaches the buttons.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "formfixture.h"
#include "waitfor.h"
#include "windows/listview.h"

namespace {

class Accessible : public FormFixture {
protected:
    QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    QString name(QObject* o) { return of(o)->text(QAccessible::Name); }
};

}  // namespace

TEST_F(Accessible, RowsSayTheirNumberAndWhetherTheyOpenAList) {
    writeList("Brennomix", {"notepad\tnotepad.exe", "tools", "Calc\tcalc.exe", "docs\t\t/home"});
    start();
    QAccessibleTableInterface* table = of(control<ListView>(*form, "List1"))->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "1. notepad");
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "2. tools, sublist");
    EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Name), "3. Calc");
    // An empty Filename opens a list whatever the other fields hold.
    EXPECT_EQ(table->cellAt(3, 0)->text(QAccessible::Name), "4. docs, sublist");
    EXPECT_TRUE(table->cellAt(2, 0)->text(QAccessible::Description).contains("calc.exe"));
    // After a move the numbers follow the rows.
    form->Do(Command::EditMode);
    auto* list = control<ListView>(*form, "List1");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(titles(), (QStringList{"notepad", "Calc", "tools", "docs"}));
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "2. Calc");
    EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Name), "3. tools, sublist");
}

TEST_F(Accessible, ColumnHeadersAreNamedAlsoWhileHidden) {
    start();
    QAccessibleInterface* list = of(control<ListView>(*form, "List1"));
    QStringList headers;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->role() == QAccessible::ColumnHeader)
            headers << list->child(i)->text(QAccessible::Name);
    ASSERT_EQ(headers.size(), 6);
    EXPECT_FALSE(headers.contains(QString())) << headers.join('|').toStdString();
    EXPECT_EQ(headers.removeDuplicates(), 0);
}

TEST_F(Accessible, EveryControlHasANameAndTabReachesTheButtons) {
    start();
    for (const char* box : {"Text2", "myRun"})
        EXPECT_FALSE(name(control<QLineEdit>(*form, box)).isEmpty()) << box;
    for (const char* w : {"List1", "Label2", "Label3"})
        EXPECT_FALSE(name(form->findChild<QWidget*>(w)).isEmpty()) << w;
    // The row numbers are no longer read as one text of ten digits.
    EXPECT_FALSE(name(form->findChild<QWidget*>("Label2")).contains('\n'));

    // From the list, Tab walks the buttons over it in their order and back.
    auto* list = control<ListView>(*form, "List1");
    form->activateWindow();
    list->setFocus();
    ASSERT_TRUE(waitFor([&] { return list->hasFocus(); }));
    QStringList reached;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached,
              (QStringList{"mBack", "Parent", "EditList", "Browse", "Find", "myHelp", "List1"}));
    // A click leaves the keyboard with the list, and the list's keys work.
    QTest::mouseClick(control<QPushButton>(*form, "Parent"), Qt::LeftButton);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(Accessible, EnterOrSpacePressesTheButtonThatHasTheKeyboard) {
    writeList("Brennomix", {"tools"});
    writeList("mtools", {"hammer\thammer"});
    start();
    form->Do(Command::Top);
    auto* list = control<ListView>(*form, "List1");
    QTest::keyClick(list, Qt::Key_Return);  // opens the sublist
    ASSERT_TRUE(waitFor([&] { return form->Model().caption() == "Brennomix tools"; }));
    auto* top = control<QPushButton>(*form, "Parent");
    top->setFocus();
    QTest::keyClick(top, Qt::Key_Return);
    EXPECT_EQ(form->Model().caption(), "Brennomix Launcher");
}
