// What a relayed word asks, decided without a window, in the order the
// words have always been tested.
#include <gtest/gtest.h>

#include "core/app/wordplan.h"

namespace {

WordPlan plan(const QString& word, bool hideWhenRecalled = false, bool visible = false) {
    return wordplan::plan(word, hideWhenRecalled, visible,
                          [](const QString& name) { return name == u"mtools"; });
}

}  // namespace

TEST(WordPlan, CommandWordsComeBeforeTheRecall) {
    EXPECT_EQ(plan("aa").kind, WordPlan::Kind::Nothing);
    const WordPlan quit = plan("quit", true, true);
    EXPECT_EQ(quit.kind, WordPlan::Kind::Command);
    EXPECT_EQ(quit.command, Command::Quit);
    EXPECT_FALSE(quit.showFirst);
    const WordPlan rescan = plan("/RESCAN");
    EXPECT_TRUE(rescan.showFirst && rescan.closeAfter);
    const WordPlan search = plan("/Search");
    EXPECT_EQ(search.command, Command::FileSystemSearch);
    EXPECT_TRUE(search.showFirst && !search.closeAfter);
    EXPECT_FALSE(plan("/showdesktop").showFirst);
    // Only the slash form is a command in any case: "QUIT" is a recall.
    EXPECT_EQ(plan("QUIT").kind, WordPlan::Kind::Recall);
}

TEST(WordPlan, ARecallHidesAVisibleWindowOnlyWhenSetSo) {
    EXPECT_EQ(plan("", true, true).kind, WordPlan::Kind::HideWindow);
    EXPECT_EQ(plan("mtools", true, true).kind, WordPlan::Kind::HideWindow);
    EXPECT_EQ(plan("", true, false).kind, WordPlan::Kind::Recall);
    EXPECT_EQ(plan("", false, true).kind, WordPlan::Kind::Recall);
}

TEST(WordPlan, AfterTheRecallTheWordHidesLocksOpensAListOrRunsDigits) {
    EXPECT_EQ(plan("/HIDE").then, WordPlan::Then::Hide);
    EXPECT_EQ(plan("/lock").then, WordPlan::Then::Lock);
    const WordPlan list = plan("mtools");
    EXPECT_EQ(list.then, WordPlan::Then::ListAndDigits);
    EXPECT_EQ(list.list, "mtools");
    // A name without a list file opens nothing; "/" never names a list.
    EXPECT_EQ(plan("mnone").list, std::nullopt);
    EXPECT_EQ(plan("../mtools").list, std::nullopt);
    EXPECT_EQ(plan("/123").digits, "/123");
    // "/r /" starts the rest after acting on it as a word of its own.
    const WordPlan run = plan("/r /xterm -e top");
    EXPECT_EQ(run.start, "xterm -e top");
    EXPECT_EQ(run.digits, "xterm -e top");
    EXPECT_EQ(plan("/R //lock").then, WordPlan::Then::Lock);
}
