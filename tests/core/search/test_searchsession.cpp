// Which lines the search box reads, decided without a window.
#include <gtest/gtest.h>

#include "core/app/shownview.h"
#include "core/effects/indexsources.h"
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
