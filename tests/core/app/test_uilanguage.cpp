// Which languages the launcher looks for, from the variables the desktop's
// own programs read.
#include <gtest/gtest.h>

#include "core/app/uilanguage.h"

namespace {
QStringList wanted(const char* language, const char* lcAll, const char* lcMessages,
                   const char* lang) {
    return uilanguage::wanted(language, lcAll, lcMessages, lang);
}
}  // namespace

TEST(UiLanguage, TheFirstVariableSetDecides) {
    // LANGUAGE's list comes first, in its order, each with its bare language.
    EXPECT_EQ(wanted("de_AT:fr", "it_IT.UTF-8", "", ""), (QStringList{"de_AT", "de", "fr"}));
    // Without it: LC_ALL, then LC_MESSAGES, then LANG; codeset and modifier
    // are not part of a translation's name.
    EXPECT_EQ(wanted("", "", "de_CH.UTF-8@euro", "fr_FR.UTF-8"), (QStringList{"de_CH", "de"}));
    EXPECT_EQ(wanted("", "pt_BR.utf8", "de_DE", "fr_FR"), (QStringList{"pt_BR", "pt"}));
    EXPECT_EQ(wanted("", "", "", "de_DE.UTF-8"), (QStringList{"de_DE", "de"}));
    EXPECT_TRUE(wanted("", "", "", "").isEmpty());
}

TEST(UiLanguage, EnglishOrTheCLocaleEndsTheSearch) {
    // The texts are English: a language after English is never preferred.
    EXPECT_TRUE(wanted("en_GB:de", "", "", "de_DE.UTF-8").isEmpty());
    EXPECT_EQ(wanted("fr:en:de", "", "", ""), QStringList{"fr"});
    EXPECT_TRUE(wanted("", "C.UTF-8", "", "de_DE.UTF-8").isEmpty());
    EXPECT_TRUE(wanted("", "", "POSIX", "").isEmpty());
    // Empty entries of the list are skipped, repeated languages kept once.
    EXPECT_EQ(wanted(":de_DE::de_AT", "", "", ""), (QStringList{"de_DE", "de", "de_AT"}));
}
