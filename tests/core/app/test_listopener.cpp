// Opening a list by name, without a window: each way it can go, what the
// user is told, and what a save may write afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/app/launchermodel.h"
#include "core/app/listopener.h"
#include "fakedialogs.h"
#include "fakeshell.h"

namespace {

class Opening : public ::testing::Test {
protected:
    QTemporaryDir dir;
    LauncherModel model{dir.path()};
    FakeDialogs dlg;
    FakeShell shell;

    ListOpener::Opened open(QString name) { return ListOpener(model, dlg, shell).open(name); }
    void write(const QString& file, const QByteArray& bytes) {
        QFile f(dir.path() + u'/' + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        shell.existing << f.fileName();
    }
};

}  // namespace

TEST_F(Opening, AListIsShownCreatedOrRefusedAndEachIsSaid) {
    write("mtools.ini", "hammer\thammer\r\n");
    EXPECT_EQ(open("\"mtools.ini\""), ListOpener::Opened::Shown);
    EXPECT_EQ(model.caption(), "Brennomix tools");
    EXPECT_EQ(model.shown().count(), 1);
    EXPECT_TRUE(dlg.shown.isEmpty());

    EXPECT_EQ(open("mnew"), ListOpener::Opened::Created);
    EXPECT_EQ(dlg.messages(), QStringList{"New list? Trying to create it."});
    EXPECT_EQ(model.shown().count(), 3);
    EXPECT_TRUE(QFile::exists(dir.path() + "/mnew.ini"));
    EXPECT_TRUE(model.view().editable());

    // Refused: nothing read or written, the rows stay and cannot be saved.
    dlg.shown.clear();
    EXPECT_EQ(open("m../../x"), ListOpener::Opened::Refused);
    EXPECT_TRUE(dlg.messages().value(0).startsWith("Not a valid list name"));
    EXPECT_EQ(model.caption(), "Brennomix new");
    EXPECT_EQ(model.shown().count(), 3);
    EXPECT_FALSE(model.allows(Command::Save));
    model.markTitle(1, " ! ");
    EXPECT_EQ(model.shown().rows().title(1), " ! notepad");
}

TEST_F(Opening, AFileThatCannotBeReadIsShownEmptyAndBoundToNothing) {
    // A folder stands where the list file would be; it is left alone.
    ASSERT_TRUE(QDir(dir.path()).mkdir("mbox.ini"));
    EXPECT_EQ(open("mbox"), ListOpener::Opened::Unreadable);
    EXPECT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(dlg.messages().value(1).startsWith("Could not read the list file"));
    EXPECT_EQ(model.shown().count(), 0);
    EXPECT_FALSE(model.allows(Command::Save));
    EXPECT_TRUE(QFileInfo(dir.path() + "/mbox.ini").isDir());
}
