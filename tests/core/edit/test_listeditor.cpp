// The entry commands on a list, without a window: what they ask, what they
// change, what they write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/edit/listeditor.h"
#include "fakedesktop.h"
#include "fakedialogs.h"
#include "fakeshell.h"

namespace {

class Editor : public ::testing::Test {
protected:
    QTemporaryDir dir;
    LauncherModel model{dir.path()};
    FakeDialogs dlg;
    FakeShell shell;
    FakeDesktop desktop;
    ListEditor editor{model, dlg, shell, desktop};

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    void writeList(const QString& stem, const QStringList& lines) {
        QFile f(path(stem + ".ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lines) f.write(l.toUtf8() + "\r\n");
        shell.existing << f.fileName();
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray top() const { return readFile("Brennomix.ini"); }
    void startOn(const QStringList& lines) {
        writeList("Brennomix", lines);
        ASSERT_TRUE(model.showList("Brennomix"));
    }
    void select(int i) { model.shown().setCurrent(i, true); }
    const ListRows& items() const { return model.shown().rows(); }
    QStringList titles() const {
        QStringList out;
        for (int i = 1; i <= items().count(); ++i) out << items().title(i);
        return out;
    }
};

}  // namespace

TEST_F(Editor, NewSublistSavesTheListAndCreatesItsFile) {
    writeList("mOld", {"x\tx"});
    startOn({"app\t/a/app"});
    dlg.inputs = {"Games", "Old", "", "bad/name"};
    editor.newSublist();
    EXPECT_EQ(top(), QByteArray("app\t/a/app\t\t\t\t\r\nGames\t\t\t\t\t\r\n"));
    EXPECT_TRUE(QFileInfo(path("mGames.ini")).isFile());
    EXPECT_EQ(QFileInfo(path("mGames.ini")).size(), 0);
    EXPECT_EQ(items().color(2), listfile::kSublistColor);
    EXPECT_TRUE(items().bold(2));

    // An existing list stays as it is; the new entry opens it.
    editor.newSublist();
    EXPECT_EQ(readFile("mOld.ini"), QByteArray("x\tx\r\n"));
    EXPECT_EQ(titles(), (QStringList{"app", "Games", "Old"}));

    // Cancel, and a name that cannot be a list, add and save nothing.
    const QByteArray saved = top();
    editor.newSublist();
    editor.newSublist();
    EXPECT_EQ(top(), saved);
    EXPECT_EQ(titles(), (QStringList{"app", "Games", "Old"}));
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].contains("cannot be the name of a list"));
    EXPECT_EQ(QDir(dir.path()).entryList({"m*.ini"}), (QStringList{"mGames.ini", "mOld.ini"}));
}

TEST_F(Editor, RenameMovesASublistsFileButNeverOverAnother) {
    writeList("mTools", {"hammer\thammer"});
    writeList("mGames", {"chess\tchess"});
    startOn({"Tools", "Games", "Lost", "app\t/a/app"});
    select(1);
    dlg.inputs = {"Kit"};
    editor.rename();
    EXPECT_EQ(dlg.shown.value(0), "input|Rename||Tools");
    EXPECT_FALSE(QFileInfo::exists(path("mTools.ini")));
    EXPECT_EQ(readFile("mKit.ini"), QByteArray("hammer\thammer\r\n"));
    EXPECT_TRUE(top().startsWith("Kit\t\t\t\t\t\r\nGames"));

    // The new name's file exists: nothing changes, and the user is told.
    const QByteArray saved = top();
    dlg.inputs = {"Games"};
    editor.rename();
    EXPECT_EQ(items().title(1), "Kit");
    EXPECT_EQ(readFile("mKit.ini"), QByteArray("hammer\thammer\r\n"));
    EXPECT_EQ(readFile("mGames.ini"), QByteArray("chess\tchess\r\n"));
    EXPECT_EQ(top(), saved);
    EXPECT_EQ(dlg.messages().size(), 1);

    // No file of the old name: only the title changes. Nor does an entry
    // with a Filename touch any file.
    dlg.inputs = {"Found", "App", "x/y", ""};
    select(3);
    editor.rename();
    EXPECT_FALSE(QFileInfo::exists(path("mFound.ini")));
    select(4);
    editor.rename();
    select(2);
    editor.rename();
    editor.rename();
    EXPECT_EQ(top(), QByteArray("Kit\t\t\t\t\t\r\nGames\t\t\t\t\t\r\nFound\t\t\t\t\t\r\n"
                                "App\t/a/app\t\t\t\t\r\n"));
    EXPECT_EQ(dlg.messages().size(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList({"m*.ini"}), (QStringList{"mGames.ini", "mKit.ini"}));
}

// Cancel in the colour dialog saves the list with the changes made before
// it; a change of the file by another program meanwhile never drops them.
TEST_F(Editor, ColourCancelAfterAnOutsideChangeKeepsTheChangesHere) {
    startOn({"a\ta.sh", "b\tb.sh"});
    select(1);
    editor.move(+1);
    writeList("Brennomix", {"a\ta.sh", "b\tb.sh", "c\tc.sh"});
    const ListEditor::Done done = editor.applyColor({1, 2, 3}, true);
    EXPECT_TRUE(dlg.shown.isEmpty());
    EXPECT_TRUE(done.merged);
    EXPECT_EQ(titles(), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(top(), QByteArray("b\tb.sh\t\t\t\t\r\na\ta.sh\t\t\t1,2,3\t\r\nc\tc.sh\t\t\t\t\r\n"));
    EXPECT_FALSE(model.dirty());
}

// The question about an entry changed on both sides shows both versions;
// a rename after another program's change renames the entry picked, where
// the other program left it.
TEST_F(Editor, OutsideChangesAreJoinedBeforeAnEntryIsRenamed) {
    writeList("mTools", {"hammer\thammer"});
    startOn({"Tools", "app\t/a/app"});
    select(2);
    dlg.inputs = {"--here"};
    editor.editArguments();
    writeList("Brennomix", {"new\t/a/new", "Tools", "app\t/a/app\t\t--there"});
    select(1);
    dlg.inputs = {"Kit"};
    dlg.answers = {true};
    const ListEditor::Done done = editor.rename();
    EXPECT_TRUE(done.merged);
    ASSERT_EQ(dlg.shown.size(), 3);
    EXPECT_TRUE(dlg.shown[2].contains("app  |  /a/app  |  --here"));
    EXPECT_TRUE(dlg.shown[2].contains("app  |  /a/app  |  --there"));
    EXPECT_EQ(top(),
              QByteArray("new\t/a/new\t\t\t\t\r\nKit\t\t\t\t\t\r\napp\t/a/app\t\t--here\t\t\r\n"
                         "app\t/a/app\t\t--there\t\t\r\n"));
    EXPECT_EQ(readFile("mKit.ini"), QByteArray("hammer\thammer\r\n"));
    EXPECT_EQ(items().title(model.shown().current()), "Kit");
}

// Bold turns the entry's Bold field in one press, also on a sublist, which
// is shown bold either way: the row shows what a save and a new read show.
TEST_F(Editor, BoldTurnsTheStoredFieldInOnePress) {
    startOn({"Tools", "app\t/a/app"});
    auto after = [&](int row) {
        select(row);
        editor.toggleBold();
        EXPECT_EQ(editor.boldChecked(), listfile::isBoldField(items().field(row, 5)));
        const bool shown = items().bold(row);
        editor.save();
        EXPECT_EQ(items().bold(row), shown) << row;
        return top().split('\n').value(row - 1);
    };
    EXPECT_EQ(after(1), "Tools\t\t\t\t\tBold\r");
    EXPECT_TRUE(items().bold(1));
    EXPECT_EQ(after(1), "Tools\t\t\t\t\t\r");
    EXPECT_TRUE(items().bold(1));
    EXPECT_EQ(after(2), "app\t/a/app\t\t\t\tBold\r");
    EXPECT_TRUE(items().bold(2));
    EXPECT_EQ(after(2), "app\t/a/app\t\t\t\t\r");
    EXPECT_FALSE(items().bold(2));
}
