// Which lines the search box reads, decided without a window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/app/shownview.h"
#include "core/effects/indexsources.h"
#include "core/lists/listdocument.h"
#include "core/lists/listrows.h"
#include "core/search/searchsession.h"

namespace {

class NoSources : public IndexSources {
public:
    bool readFolder(const QByteArray&, std::vector<FolderItem>&) override { return false; }
    QStringList specialFolders(int) override { return {}; }
    bool desktopEntryTitle(const QByteArray&, QByteArray&) override { return false; }
};

QStringList titles(const ResultRows& rows) {
    QStringList out;
    for (int i = 1; i <= rows.count(); ++i) out << rows.title(i);
    return out;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

// The index is searched by the file-system search, and by every search
// while the quick search of a list is switched off; the list's own lines
// only by its quick search. A line marked "!" shows all of itself.
TEST(SearchSession, TheIndexOrTheShownListsLinesBySearchAndSetting) {
    NoSources sources;
    SearchSession s(sources, QString());
    s.setList2(SearchLines::fromLines({"alpha\ta", "!beta\tb"}));
    s.setList4(SearchLines::fromLines({"gamma\tg", "alps\tp"}));
    EXPECT_EQ(titles(*s.find("a", ViewKind::FileSystem, true)), (QStringList{"alpha", "beta\tb"}));
    EXPECT_EQ(titles(*s.find("a", ViewKind::QuickSearch, false)),
              (QStringList{"alpha", "beta\tb"}));
    EXPECT_EQ(titles(*s.find("a", ViewKind::QuickSearch, true)), (QStringList{"gamma", "alps"}));
    const std::shared_ptr<ResultRows> found = s.find("al", ViewKind::AllLists, true);
    EXPECT_EQ(titles(*found), QStringList{"alps"});
    EXPECT_EQ(found->entry(1).fields[0], "alps\tp");
}

// The quick search's lines outlive its box: the all-lists search (Ctrl+Space)
// with the quick search on reads them until the next quick search.
TEST(SearchSession, TheQuickSearchsLinesStayForTheAllListsSearchAfterTheBoxCloses) {
    QTemporaryDir dir;
    write(dir.filePath("mtools.ini"), "Calc\tcalc\r\nNotes\tnotes\r\n");
    ListDocument tools;
    ASSERT_TRUE(tools.load(dir.path(), "mtools"));
    NoSources sources;
    SearchSession s(sources, dir.path());
    s.startQuickSearch(tools, dir.path(), "mtools");
    EXPECT_EQ(titles(*s.find("n", ViewKind::QuickSearch, true)), QStringList{"Notes"});
    s.boxClosed();
    EXPECT_EQ(titles(*s.find("", ViewKind::AllLists, true)), (QStringList{"Calc", "Notes"}));
    EXPECT_EQ(titles(*s.find("calc", ViewKind::AllLists, true)), QStringList{"Calc"});

    // A list not shown is read from its file.
    write(dir.filePath("mgames.ini"), "Chess\tchess\r\n");
    s.startQuickSearch(tools, dir.path(), "mgames");
    s.boxClosed();
    EXPECT_EQ(titles(*s.find("", ViewKind::AllLists, true)), QStringList{"Chess"});
}

// Lines another program added to the file since it was read ("Edit saved
// list in notepad") are found; an unchanged file is not read again.
TEST(SearchSession, TheQuickSearchReadsAFileChangedSinceTheListWasRead) {
    QTemporaryDir dir;
    const QString file = dir.filePath("mtools.ini");
    write(file, "Calc\tcalc\r\n");
    ListDocument tools;
    ASSERT_TRUE(tools.load(dir.path(), "mtools"));
    NoSources sources;
    SearchSession s(sources, dir.path());
    s.startQuickSearch(tools, dir.path(), "mtools");
    EXPECT_EQ(s.List4(), tools.heldLines());

    write(file, "Calc\tcalc\r\nCalendar\tcal\r\n");
    s.startQuickSearch(tools, dir.path(), "mtools");
    EXPECT_EQ(titles(*s.find("cal", ViewKind::QuickSearch, true)),
              (QStringList{"Calc", "Calendar"}));
    // Gone from its folder, the list has nothing to search.
    QFile::remove(file);
    s.startQuickSearch(tools, dir.path(), "mtools");
    EXPECT_TRUE(s.List4()->isEmpty());
}
