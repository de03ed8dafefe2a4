/*
 * Checks how a typed answer to the hotkey prompt becomes a removal, a set key or a refusal.
 */
#include <gtest/gtest.h>

#include "core/settings/hotkeyanswer.h"

using hotkeyanswer::Answer;

TEST(HotkeyAnswer, CancelRemovesTheHotkeyAsAnEmptyAnswerDoes) {
    EXPECT_EQ(hotkeyanswer::read(std::nullopt).kind, Answer::Kind::Remove);
    EXPECT_EQ(hotkeyanswer::read(QString("")).kind, Answer::Kind::Remove);
}

TEST(HotkeyAnswer, OneCharacterSetsItInUpperCaseMoreIsRefused) {
    const Answer a = hotkeyanswer::read(QString("k"));
    EXPECT_EQ(a.kind, Answer::Kind::Set);
    // A letter is stored upper-cased; a digit is stored as typed.
    EXPECT_EQ(a.code, 'K');
    EXPECT_EQ(hotkeyanswer::read(QString("7")).code, '7');
    EXPECT_EQ(hotkeyanswer::read(QString("kk")).kind, Answer::Kind::TooLong);
}
