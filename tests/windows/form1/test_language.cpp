// The launcher in the user's language: the German translation of the
// build, installed as the launcher installs it at start, reaches the
// window, its messages and Qt's own texts.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include "core/app/uilanguage.h"
#include "formfixture.h"
#include "scopedenv.h"

namespace {

class Language : public FormFixture {
protected:
    void TearDown() override {
        // Later tests see the texts as written.
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QString install() {
        return uilanguage::install(
            *qApp, uilanguage::wanted(),
            {QStringLiteral("/nonexistent"), QStringLiteral(BRENNOMIX_TEST_TRANSLATIONS)},
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
};

}  // namespace

TEST_F(Language, GermanReachesTheWindowAndItsMessages) {
    ScopedEnv language("LANGUAGE", "fr:de_AT");
    ScopedEnv lang("LANG", "C.UTF-8");
    // No French translation: Austrian German is served by the German one.
    ASSERT_EQ(install(), "de_AT");
    start("mwerkzeug");
    EXPECT_EQ(control<QPushButton>(*form, "mBack")->text(), "&Zurück");
    EXPECT_EQ(dlg.messages(), QStringList{"Neue Liste? Sie wird angelegt."});
    // Qt's buttons speak the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST_F(Language, WithoutATranslationTheTextsStayAsWritten) {
    ScopedEnv language("LANGUAGE", "tlh:en:de");
    EXPECT_EQ(install(), QString());
    start("mwerkzeug");
    EXPECT_EQ(control<QPushButton>(*form, "mBack")->text(), "&Back");
    EXPECT_EQ(dlg.messages(), QStringList{"New list? Trying to create it."});
}
