/*
 * Builds the user's ordered list of message languages from the environment and installs the first
 * translation found. Wanted takes LANGUAGE's colon list, or else the first set of LC_ALL,
 * LC_MESSAGES and LANG, strips codeset and modifier, and stops at English. Install walks the
 * languages, each against every folder in order, and stops at the first launcher translation that
 * loads, adding Qt's own for that language when it loads too.
 */
#include "core/app/uilanguage.h"

#include <QTranslator>

namespace uilanguage {

namespace {

// "de_AT" from "de_AT.UTF-8@euro"; "" for an empty entry.
QString languageAndTerritory(const QByteArray& locale) {
    qsizetype end = locale.size();
    // The earlier of '.' and '@' ends the name: in "de_AT.UTF-8@euro", '.' at 5 comes before '@'
    // at 11, so "de_AT" is kept.
    for (char stop : {'.', '@'}) {
        const qsizetype at = locale.indexOf(stop);
        if (at >= 0 && at < end) end = at;
    }
    return QString::fromLatin1(locale.left(end)).trimmed();
}

bool isEnglish(const QString& entry) {
    return entry == u"C" || entry == u"POSIX" || entry == u"en" || entry.startsWith(u"en_");
}

}  // namespace

QStringList wanted(const QByteArray& language, const QByteArray& lcAll,
                   const QByteArray& lcMessages, const QByteArray& lang) {
    QList<QByteArray> locales;
    if (!language.isEmpty()) {
        locales = language.split(':');
    } else {
        // Only the first non-empty variable counts; the later ones are never a fallback.
        for (const QByteArray& value : {lcAll, lcMessages, lang}) {
            if (value.isEmpty()) continue;
            locales << value;
            break;
        }
    }
    QStringList out;
    for (const QByteArray& locale : locales) {
        const QString entry = languageAndTerritory(locale);
        if (entry.isEmpty()) continue;
        // Break, not continue: "de:en:fr" yields only "de", and "fr" is never reached.
        if (isEnglish(entry)) break;
        const QString bare = entry.section(u'_', 0, 0);
        // "de_AT:de_CH" yields de_AT, de, de_CH: the second bare "de" is already listed and is
        // skipped.
        for (const QString& form : {entry, bare})
            if (!form.isEmpty() && !out.contains(form)) out << form;
    }
    return out;
}

QStringList wanted() {
    return wanted(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

QString install(QCoreApplication& app, const QStringList& wanted, const QStringList& folders,
                const QString& qtFolder) {
    for (const QString& language : wanted) {
        for (const QString& folder : folders) {
            // Each translator is owned by app; one that fails to load is deleted at once.
            auto* own = new QTranslator(&app);
            if (!own->load(QStringLiteral("brennomix_") + language, folder)) {
                delete own;
                continue;
            }
            app.installTranslator(own);
            // Qt's texts (Yes, No, Cancel, a line edit's menu) in the same
            // language, where Qt has them.
            auto* qt = new QTranslator(&app);
            if (qt->load(QStringLiteral("qtbase_") + language, qtFolder))
                app.installTranslator(qt);
            else
                delete qt;
            // The language is returned once the launcher's file loaded, whether or not Qt's file
            // was found.
            return language;
        }
    }
    return QString();
}

}  // namespace uilanguage
