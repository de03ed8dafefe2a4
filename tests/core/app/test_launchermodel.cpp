// The launcher's state tested without a window: which views may write a
// list, the one rule that writes a list file, the rename order, the way
// back from a sublist, and the relayed words.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/app/launchermodel.h"

namespace {

class Model : public ::testing::Test {
protected:
    QTemporaryDir dir;
    LauncherModel model{dir.path()};

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Makes every save of the top list fail: a folder stands where its
    // new file would be renamed to, and is taken as seen, so the write is
    // tried.
    void blockTopList() {
        QFile::remove(path("Brennomix.ini"));
        QDir(dir.path()).mkdir("Brennomix.ini");
        model.settleOutsideChange(true, {[](const QString&) { return true; }});
    }
    QStringList titles() const {
        QStringList out;
        for (const ListEntry& e : model.list().entries()) out << e.title;
        return out;
    }
    // An answer to the question about a file changed by another program,
    // with a record of the files asked about.
    QStringList asked;
    LauncherModel::KeepMine answer(bool keepMine) {
        return [this, keepMine](const QString& file) {
            asked << file;
            return keepMine;
        };
    }
};

// Every way of reaching each kind of view, and what a save does there.
TEST_F(Model, OnlyAListReadFromItsFileIsEditedOrSaved) {
    const QByteArray top = "Tools\r\nalpha\ta.exe\r\n";
    write("Brennomix.ini", top);
    QDir(dir.path()).mkdir("mbroken.ini");
    const std::vector<Command> changing = {
        Command::Save,        Command::Drop,     Command::Paste,        Command::NewSublist,
        Command::Rename,      Command::SetColor, Command::Bold,         Command::EditArguments,
        Command::Delete,      Command::MoveUp,   Command::MoveDown,     Command::BrowseForEntry,
        Command::AddFromFile, Command::EditMode, Command::EditListFile, Command::AskSave};
    const std::vector<Command> harmless = {Command::Run,     Command::Copy,        Command::Back,
                                           Command::Top,     Command::QuickSearch, Command::Quit,
                                           Command::StayOpen};
    struct Case {
        const char* name;
        std::function<void(LauncherModel&)> reach;
        ViewKind kind;
    };
    const std::vector<Case> cases = {
        {"list", [](LauncherModel& m) { m.showList("Brennomix"); }, ViewKind::List},
        {"quick search",
         [](LauncherModel& m) {
             m.showList("Brennomix");
             m.showResults(ViewKind::QuickSearch);
         },
         ViewKind::QuickSearch},
        {"all lists",
         [](LauncherModel& m) {
             m.showList("Brennomix");
             m.showResults(ViewKind::AllLists);
         },
         ViewKind::AllLists},
        {"file system",
         [](LauncherModel& m) {
             m.showList("Brennomix");
             m.showResults(ViewKind::FileSystem);
         },
         ViewKind::FileSystem},
        {"refused name",
         [](LauncherModel& m) {
             m.showList("Brennomix");
             m.showList("a/b");
         },
         ViewKind::Nothing},
        {"unreadable",
         [](LauncherModel& m) {
             m.showList("Brennomix");
             m.showList("mbroken");
         },
         ViewKind::Nothing},
    };
    for (const Case& c : cases) {
        LauncherModel m(dir.path());
        c.reach(m);
        EXPECT_EQ(m.view().kind, c.kind) << c.name;
        const bool list = c.kind == ViewKind::List;
        for (Command cmd : changing) EXPECT_EQ(m.allows(cmd), list) << c.name << int(cmd);
        for (Command cmd : harmless) EXPECT_TRUE(m.allows(cmd)) << c.name << int(cmd);
        m.setDirty(true);
        EXPECT_EQ(m.save(answer(true)),
                  list ? LauncherModel::Save::Written : LauncherModel::Save::Refused)
            << c.name;
        EXPECT_EQ(read("Brennomix.ini"),
                  list ? QByteArray("Tools\t\t\t\t\t\r\nalpha\ta.exe\t\t\t\t\r\n") : top)
            << c.name;
        write("Brennomix.ini", top);
    }
}

TEST_F(Model, TheSaveWritesTheEntriesAsLinesAndClearsTheChangeMark) {
    write("mx.ini", "inner\tinner.exe\r\n\r\nblue\t\t\t\t0,0,255\tBold\r\n");
    ASSERT_TRUE(model.showList("mx"));
    const ListDocument& list = model.list();
    ASSERT_EQ(list.count(), 2);  // the empty line is no entry
    EXPECT_TRUE(list.entry(2).bold);
    EXPECT_EQ(list.entry(2).color, listfile::rgb(0, 0, 255));
    model.setEntryTitle(1, "changed");
    model.setEntryField(1, 3, "--now");
    model.moveEntry(1, 2);
    model.addEntry(ListEntry{"new", {"/bin/new", "", "", "", ""}});
    EXPECT_TRUE(model.dirty());
    ASSERT_EQ(model.save(answer(true)), LauncherModel::Save::Written);
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(read("mx.ini"),
              "blue\t\t\t\t0,0,255\tBold\r\nchanged\tinner.exe\t\t--now\t\t\r\n"
              "new\t/bin/new\t\t\t\t\r\n");

    // A failed save keeps the file as it was and the changes marked.
    model.removeEntry(1);
    QFile::remove(path("mx.ini"));
    QDir(dir.path()).mkdir("mx.ini");
    model.settleOutsideChange(true, {[](const QString&) { return true; }});
    EXPECT_EQ(model.save(answer(true)), LauncherModel::Save::Failed);
    EXPECT_TRUE(model.dirty());
    EXPECT_TRUE(asked.isEmpty());
}

// A file is written in one encoding, so that every editor reads it whole:
// a Windows-1252 list stays so while every character fits, else all of it
// becomes UTF-8; each reads back as the entries saved.
TEST_F(Model, AListIsSavedInTheOneEncodingItWasReadIn) {
    const QByteArray cp1252 = "Caf\xE9\tcafe.sh\r\nplain\tp.sh\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        QString title;  // given to the second entry
        QByteArray saved;
    };
    const Case cases[] = {
        {"fits", cp1252, QString::fromUtf8("Th\xC3\xA9 \xE2\x82\xAC"),
         "Caf\xE9\tcafe.sh\t\t\t\t\r\nTh\xE9 \x80\tp.sh\t\t\t\t\r\n"},
        {"does not fit", cp1252, QString::fromUtf8("\xE6\x97\xA5"),
         "Caf\xC3\xA9\tcafe.sh\t\t\t\t\r\n\xE6\x97\xA5\tp.sh\t\t\t\t\r\n"},
        // Windows-1252 bytes that are UTF-8 too would read back as other text.
        {"reads as UTF-8", cp1252, QString::fromUtf8("\xC3\x83\xC2\xA9"),
         "Caf\xC3\xA9\tcafe.sh\t\t\t\t\r\n\xC3\x83\xC2\xA9\tp.sh\t\t\t\t\r\n"},
        // Mixed by an earlier save: made whole again.
        {"mixed", "Caf\xE9\tcafe.sh\r\nzwei \xC3\xA9\tz.sh\r\n", "plain",
         "Caf\xE9\tcafe.sh\t\t\t\t\r\nplain\tz.sh\t\t\t\t\r\n"},
        {"UTF-8", "Caf\xC3\xA9\tcafe.sh\r\nplain\tp.sh\r\n", QString::fromUtf8("\xC3\xBC"),
         "Caf\xC3\xA9\tcafe.sh\t\t\t\t\r\n\xC3\xBC\tp.sh\t\t\t\t\r\n"},
        // A byte-order mark says UTF-8 whatever a stray line holds.
        {"marked",
         "\xEF\xBB\xBF"
         "Caf\xE9\tcafe.sh\r\nplain\tp.sh\r\n",
         QString::fromUtf8("\xC3\xBC"),
         "Caf\xC3\xA9\tcafe.sh\t\t\t\t\r\n\xC3\xBC\tp.sh\t\t\t\t\r\n"},
    };
    for (const Case& c : cases) {
        write("mx.ini", c.file);
        LauncherModel m(dir.path());
        ASSERT_TRUE(m.showList("mx")) << c.name;
        m.setEntryTitle(2, c.title);
        const std::vector<ListEntry> entries = m.list().entries();
        ASSERT_EQ(m.save(answer(true)), LauncherModel::Save::Written) << c.name;
        EXPECT_EQ(read("mx.ini"), c.saved) << c.name;
        ASSERT_TRUE(m.showList("mx"));
        EXPECT_EQ(m.list().entries(), entries) << c.name;
    }
}

// Lists are edited in other editors, synced and kept in version control:
// a save never writes over such a change unasked.
TEST_F(Model, AListChangedOutsideIsShownAgainWithoutChangesHere) {
    write("mx.ini", "a\ta.exe\r\n");
    ASSERT_TRUE(model.showList("mx"));
    // Its own saves, and the same bytes written again (a checkout), are no change.
    model.addEntry(ListEntry{"b", {"b.exe", "", "", "", ""}});
    ASSERT_EQ(model.save(answer(false)), LauncherModel::Save::Written);
    write("mx.ini", read("mx.ini"));
    EXPECT_EQ(model.save(answer(false)), LauncherModel::Save::Written);
    // Other content, of the same size or not.
    const std::pair<QByteArray, QStringList> outside[] = {
        {"x\tx.exe\t\t\t\t\r\ny\ty.exe\t\t\t\t\r\n", {"x", "y"}}, {"theirs\r\n", {"theirs"}}};
    for (const auto& [theirs, shown] : outside) {
        write("mx.ini", theirs);
        EXPECT_EQ(model.save(answer(true)), LauncherModel::Save::Reloaded);
        EXPECT_EQ(read("mx.ini"), theirs);
        EXPECT_EQ(titles(), shown);
    }
    EXPECT_TRUE(asked.isEmpty());
    // A list file removed outside is not put back.
    QFile::remove(path("mx.ini"));
    EXPECT_EQ(model.save(answer(true)), LauncherModel::Save::Reloaded);
    EXPECT_FALSE(QFile::exists(path("mx.ini")));
}

// A list file removed (or made unreadable) outside while the list here has
// changes: there is nothing to join them with, so the user decides.
TEST_F(Model, AListGoneOutsideWithChangesHereKeepsTheSideChosen) {
    for (const bool keepMine : {true, false}) {
        write("mx.ini", "a\r\n");
        LauncherModel m(dir.path());
        ASSERT_TRUE(m.showList("mx"));
        m.addEntry(ListEntry{"mine", {"m.exe", "", "", "", ""}});
        QFile::remove(path("mx.ini"));
        // Nobody to ask: nothing written, nothing dropped.
        EXPECT_EQ(m.save({}), LauncherModel::Save::Failed);
        EXPECT_TRUE(m.dirty());
        asked.clear();
        EXPECT_EQ(m.save(answer(keepMine)),
                  keepMine ? LauncherModel::Save::Written : LauncherModel::Save::Reloaded);
        EXPECT_EQ(asked, QStringList{path("mx.ini")});
        EXPECT_EQ(read("mx.ini"), keepMine ? "a\t\t\t\t\t\r\nmine\tm.exe\t\t\t\t\r\n" : "<none>");
        // The file and the list agree again: no second question.
        if (keepMine) {
            EXPECT_EQ(m.save(answer(true)), LauncherModel::Save::Written);
        }
        EXPECT_EQ(asked.size(), 1);
    }
}

// Another program's change of the file and the changes here are joined
// entry by entry against the file as read: what only one side changed is
// taken from it without a question.
TEST_F(Model, OutsideEditsAndEditsHereAreBothKept) {
    const QByteArray read3 = "a\ta.sh\r\nb\tb.sh\r\nc\tc.sh\r\n";
    struct Case {
        const char* name;
        std::function<void(LauncherModel&)> here;
        QByteArray there;
        QStringList merged;  // lines of the file written, six fields each
    };
    auto line = [](const char* t, const char* f, const char* args = "") {
        return QStringLiteral("%1\t%2\t\t%3\t\t").arg(t, f, args);
    };
    const std::vector<Case> cases = {
        {"moved here, added there",
         [](LauncherModel& m) { m.moveEntry(1, 2); },
         read3 + "d\td.sh\r\n",
         {line("b", "b.sh"), line("a", "a.sh"), line("c", "c.sh"), line("d", "d.sh")}},
        {"added on both sides, theirs first",
         [](LauncherModel& m) {
             m.addEntry(ListEntry{"e", {"e.sh", "", "", "", ""}});
         },
         read3 + "d\td.sh\r\n",
         {line("a", "a.sh"), line("b", "b.sh"), line("c", "c.sh"), line("d", "d.sh"),
          line("e", "e.sh")}},
        {"removed here, another changed there",
         [](LauncherModel& m) { m.removeEntry(3); },
         "a\ta.sh\r\nb\tb.sh\t\t-v\r\nc\tc.sh\r\n",
         {line("a", "a.sh"), line("b", "b.sh", "-v")}},
        {"changed here, moved and another removed there",
         [](LauncherModel& m) { m.setEntryField(2, 3, "-q"); },
         "c\tc.sh\r\nb\tb.sh\r\n",
         {line("c", "c.sh"), line("b", "b.sh", "-q")}},
        {"the same change on both sides",
         [](LauncherModel& m) { m.setEntryField(1, 3, "-v"); },
         "a\ta.sh\t\t-v\r\nb\tb.sh\r\nc\tc.sh\r\n",
         {line("a", "a.sh", "-v"), line("b", "b.sh"), line("c", "c.sh")}},
        {"renamed there, moved up here",
         [](LauncherModel& m) { m.moveEntry(3, 2); },
         "a\ta.sh\r\nb\tb.sh\r\nsea\tc.sh\r\n",
         {line("a", "a.sh"), line("sea", "c.sh"), line("b", "b.sh")}},
    };
    for (const Case& c : cases) {
        write("mx.ini", read3);
        LauncherModel m(dir.path());
        ASSERT_TRUE(m.showList("mx"));
        c.here(m);
        write("mx.ini", c.there);
        // Nothing to ask: the join needs nobody.
        EXPECT_EQ(m.save({}), LauncherModel::Save::Merged) << c.name;
        EXPECT_EQ(read("mx.ini"), (c.merged.join("\r\n") + "\r\n").toUtf8()) << c.name;
        EXPECT_FALSE(m.dirty()) << c.name;
        EXPECT_EQ(m.shown().count(), c.merged.size()) << c.name;
    }
}

// Only an entry changed on both sides is asked about; the answer Enter
// gives (Yes) keeps every version, so nothing is lost unless the user says so.
TEST_F(Model, AnEntryChangedOnBothSidesIsAskedAboutAndKeptWhole) {
    using Kind = listmerge::Conflict::Kind;
    struct Case {
        const char* name;
        std::function<void(LauncherModel&)> here;
        QByteArray there;
        Kind kind;
        QByteArray kept, notKept;
    };
    const std::vector<Case> cases = {
        {"both changed", [](LauncherModel& m) { m.setEntryField(1, 3, "--mine"); },
         "a\ta.sh\t\t--theirs\r\nb\tb.sh\r\n", Kind::BothChanged,
         "a\ta.sh\t\t--mine\t\t\r\na\ta.sh\t\t--theirs\t\t\r\nb\tb.sh\t\t\t\t\r\n",
         "a\ta.sh\t\t--mine\t\t\r\nb\tb.sh\t\t\t\t\r\n"},
        {"removed here", [](LauncherModel& m) { m.removeEntry(1); },
         "a\ta.sh\t\t--theirs\r\nb\tb.sh\r\n", Kind::RemovedHere,
         "a\ta.sh\t\t--theirs\t\t\r\nb\tb.sh\t\t\t\t\r\n", "b\tb.sh\t\t\t\t\r\n"},
        {"removed there", [](LauncherModel& m) { m.setEntryField(1, 3, "--mine"); }, "b\tb.sh\r\n",
         Kind::RemovedThere, "a\ta.sh\t\t--mine\t\t\r\nb\tb.sh\t\t\t\t\r\n", "b\tb.sh\t\t\t\t\r\n"},
    };
    for (const Case& c : cases) {
        for (const bool keep : {true, false}) {
            write("mx.ini", "a\ta.sh\r\nb\tb.sh\r\n");
            LauncherModel m(dir.path());
            ASSERT_TRUE(m.showList("mx"));
            c.here(m);
            write("mx.ini", c.there);
            // Nobody to ask: nothing written, nothing dropped.
            EXPECT_EQ(m.save({}), LauncherModel::Save::Failed) << c.name;
            EXPECT_EQ(read("mx.ini"), c.there) << c.name;
            std::vector<listmerge::Conflict> conflicts;
            const LauncherModel::Questions ask(answer(true), [&](const listmerge::Conflict& x) {
                conflicts.push_back(x);
                return keep;
            });
            ASSERT_EQ(m.save(ask), LauncherModel::Save::Merged) << c.name;
            ASSERT_EQ(conflicts.size(), 1u) << c.name;
            EXPECT_EQ(conflicts[0].kind, c.kind) << c.name;
            EXPECT_EQ(read("mx.ini"), keep ? c.kept : c.notKept) << c.name << keep;
        }
    }
    EXPECT_TRUE(asked.isEmpty());
}

// Shown again, the window shows what the file holds now, unless there are
// changes here that a later save asks about.
TEST_F(Model, ARecallReadsAgainOnlyAListWithoutChangesHere) {
    write("mx.ini", "a\ta.exe\r\n");
    ASSERT_TRUE(model.showList("mx"));
    write("mx.ini", "b\tb.exe\r\nc\r\n");
    EXPECT_TRUE(model.refreshOnRecall());
    EXPECT_EQ(titles(), (QStringList{"b", "c"}));
    model.setEntryTitle(1, "mine");
    ASSERT_EQ(model.save(answer(true)), LauncherModel::Save::Written);
    EXPECT_FALSE(model.refreshOnRecall());
    model.setEntryTitle(1, "mine again");
    write("mx.ini", "d\r\n");
    EXPECT_FALSE(model.refreshOnRecall());
    EXPECT_EQ(titles(), (QStringList{"mine again", "c"}));
    EXPECT_EQ(read("mx.ini"), "d\r\n");
}

TEST_F(Model, ARenamedSublistsFileFollowsOnlyAfterTheListIsSaved) {
    write("Brennomix.ini", "Tools\r\nOther\r\n");
    write("mTools.ini", "hammer\thammer\r\n");
    write("mOther.ini", "saw\tsaw\r\n");
    ASSERT_TRUE(model.showList("Brennomix"));
    const ListDocument& list = model.list();

    // The save fails: the title and both files stay as they were.
    blockTopList();
    EXPECT_EQ(model.renameEntry(1, "Kit"), ListDocument::Rename::SaveFailed);
    EXPECT_EQ(list.entry(1).title, "Tools");
    EXPECT_FALSE(list.dirty());
    EXPECT_EQ(read("mTools.ini"), "hammer\thammer\r\n");
    EXPECT_FALSE(QFile::exists(path("mKit.ini")));

    QDir(dir.path()).rmdir("Brennomix.ini");
    // Another list has the name: nothing changes, nothing is written.
    EXPECT_EQ(model.renameEntry(1, "Other"), ListDocument::Rename::NameTaken);
    EXPECT_EQ(read("Brennomix.ini"), "<none>");

    EXPECT_EQ(model.renameEntry(1, "Kit"), ListDocument::Rename::Done);
    EXPECT_EQ(read("Brennomix.ini"), "Kit\t\t\t\t\t\r\nOther\t\t\t\t\t\r\n");
    EXPECT_EQ(read("mKit.ini"), "hammer\thammer\r\n");
    EXPECT_FALSE(QFile::exists(path("mTools.ini")));
    // An entry that is no sublist only changes its title.
    model.addEntry(ListEntry{"pad", {"pad.exe", "", "", "", ""}});
    EXPECT_EQ(model.renameEntry(3, "Other"), ListDocument::Rename::Done);
    EXPECT_EQ(read("mOther.ini"), "saw\tsaw\r\n");
}

// The rows on screen are the list's own, edited once: every list shown
// starts from its first row, unpicked, and the current row follows edits.
TEST_F(Model, TheShownRowsAndTheCurrentRowFollowLoadsSearchesAndEdits) {
    write("Brennomix.ini", "a\ta.exe\r\nb\tb.exe\r\nc\tc.exe\r\n");
    write("mempty.ini", "");
    const ShownRows& shown = model.shown();
    auto at = [&] { return std::pair{shown.current(), shown.marked()}; };
    ASSERT_TRUE(model.showList("Brennomix"));
    EXPECT_EQ(at(), std::pair(1, false));
    EXPECT_EQ(shown.currentEntry()->fields[0], "a.exe");

    model.shown().setCurrent(3, true);
    model.moveEntry(3, 2);
    EXPECT_EQ(at(), std::pair(2, true));
    EXPECT_EQ(shown.rows().title(2), "c");
    EXPECT_EQ(model.addEntry(ListEntry{"d", {"d.exe"}}), 4);
    EXPECT_EQ(at(), std::pair(2, true));
    model.removeEntry(2);
    EXPECT_EQ(at(), std::pair(2, false));
    EXPECT_EQ(shown.rows().title(2), "b");
    model.setEntryTitle(1, "A");
    EXPECT_EQ(shown.rows().title(1), "A");
    EXPECT_EQ(model.list().entry(1).title, "A");

    // A search keeps the rows until it finds its own, and starts from the
    // first it found.
    model.showResults(ViewKind::AllLists);
    EXPECT_EQ(shown.count(), 3);
    const QStringList lines = {"x\tx.exe", "y\ty.exe"};
    auto found = std::make_shared<ResultRows>(
        2, [lines](int i) { return lines[i]; }, [](const QString& l) { return l.left(1); });
    found->assign({1, 0});
    model.setResults(found);
    EXPECT_EQ(at(), std::pair(1, false));
    EXPECT_EQ(shown.currentEntry()->fields[0], "y\ty.exe");
    model.markTitle(2, " ! ");
    EXPECT_EQ(shown.rows().title(2), " ! x");

    // Back to the list held: its first row again; an empty list has none.
    ASSERT_TRUE(model.reshowList("Brennomix"));
    EXPECT_EQ(at(), std::pair(1, false));
    ASSERT_TRUE(model.showList("mempty"));
    EXPECT_EQ(at(), std::pair(0, false));
    EXPECT_FALSE(shown.currentEntry());
}

// A sublist found by a search leads back to the list searched in, never
// to a name made from the caption.
TEST_F(Model, TheWayBackLeadsToTheListSearchedIn) {
    write("Brennomix.ini", "Tools\r\n");
    write("mTools.ini", "hammer\thammer\r\n");
    ASSERT_TRUE(model.showList("Brennomix"));
    model.showResults(ViewKind::FileSystem);
    EXPECT_EQ(model.openSublist("Tools"), "mTools");
    EXPECT_EQ(model.parentList(), "Brennomix");
    ASSERT_TRUE(model.showList("mTools"));
    EXPECT_EQ(model.back(), "Brennomix");
    EXPECT_EQ(model.parentList(), "mTools");
    // A refused name leaves the way back where it was.
    model.showList("../x");
    EXPECT_EQ(model.back(), "mTools");
    EXPECT_EQ(model.parentList(), "mTools");
}

TEST_F(Model, WordsActOnceEachInOrderAfterStartUpRepeatsIncluded) {
    QStringList acted;
    bool ended = false;
    const auto endedNow = [&] { return ended; };
    std::function<void(const QString&)> act = [&](const QString& w) {
        acted << w;
        // Words arriving while one is acted on (a dialog runs the event
        // loop) wait for it.
        if (w == "first") model.deliverWords({"nested", "nested"}, true, act, endedNow);
        if (w == "quit") ended = true;
    };
    model.deliverWords({"aa", "/1"}, false, act, endedNow);
    EXPECT_TRUE(acted.isEmpty());
    model.deliverWords({"/1"}, true, act, endedNow);
    EXPECT_EQ(acted, (QStringList{"aa", "/1", "/1"}));
    acted.clear();
    model.deliverWords({"first", "last"}, true, act, endedNow);
    EXPECT_EQ(acted, (QStringList{"first", "last", "nested", "nested"}));
    acted.clear();
    model.deliverWords({"quit", "mtools"}, true, act, endedNow);
    EXPECT_EQ(acted, QStringList{"quit"});
    EXPECT_TRUE(model.pendingWords().isEmpty());
}

TEST(Commands, WordsNameTheirCommands) {
    EXPECT_EQ(command::fromWord("quit"), Command::Quit);
    EXPECT_EQ(command::fromWord("QUIT"), std::nullopt);
    EXPECT_EQ(command::fromWord("/Search"), Command::FileSystemSearch);
    EXPECT_EQ(command::fromWord("/RESCAN"), Command::RefreshIndex);
    EXPECT_EQ(command::fromWord("/showdesktop"), Command::ShowDesktop);
    EXPECT_EQ(command::fromWord("mtools"), std::nullopt);
    EXPECT_EQ(command::runPrefixRest("/R /xterm -e top"), "xterm -e top");
    EXPECT_EQ(command::runPrefixRest("/hide"), std::nullopt);
}

}  // namespace
