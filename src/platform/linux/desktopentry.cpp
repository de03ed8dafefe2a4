/*
 * Reads desktop entry files in the freedesktop.org Desktop Entry format and turns them into menu
 * items and command lines. parse reads the text into an Entry, choosing its name by the language
 * forms userLanguages derives from the environment. shownInMenus then checks that Entry against
 * the session's Menus, which sessionMenus builds from the same languages and XDG_CURRENT_DESKTOP.
 * splitExec, expandFieldCodes and terminalArguments turn the entry's Exec value into command
 * words, and can prefix them with the words a named terminal takes before a command.
 */
#include "platform/linux/desktopentry.h"

#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "core/lists/filename.h"
#include "core/run/commandline.h"

namespace desktopentry {

QString unescapeValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value[++i];
        switch (n.unicode()) {
            case 's':
                out += u' ';
                break;
            case 'n':
                out += u'\n';
                break;
            case 't':
                out += u'\t';
                break;
            case 'r':
                out += u'\r';
                break;
            case '\\':
                out += u'\\';
                break;
            // Not a string escape: the backslash stays for the Exec quoting.
            default:
                out += u'\\';
                out += n;
                break;
        }
    }
    return out;
}

namespace {

// The keys whose values are kept as text.
const std::pair<QStringView, QString Entry::*> kTextKeys[] = {
    {u"Type", &Entry::type}, {u"Exec", &Entry::exec}, {u"Path", &Entry::path},
    {u"Icon", &Entry::icon}, {u"URL", &Entry::url},   {u"TryExec", &Entry::tryExec}};

// A list value as written in the file: items separated by ";", where
// "\;" is a ";" of an item, each item with its string escapes; the ";"
// that ends the last item adds no empty one.
QStringList listValue(const QString& value) {
    QStringList items;
    QString item;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A "\;" adds only the ";", but any other escaped pair is copied whole, so unescapeValue
        // still sees it. Example: "GNOME;X\;Y;" gives "GNOME" and "X;Y". An empty middle item, as
        // in "a;;b", is kept.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            if (value[i + 1] != u';') item += value[i];
            item += value[++i];
        } else if (value[i] == u';') {
            items << unescapeValue(item);
            item.clear();
        } else {
            item += value[i];
        }
    }
    if (!item.isEmpty()) items << unescapeValue(item);
    return items;
}

// "de_AT.UTF-8@euro" with its less specific forms, in the order menus try
// them: every combination of territory, codeset and modifier, the ones
// with more of them first, the modifier weighing most, then the territory.
QStringList localeForms(const QString& locale) {
    // The territory, codeset and modifier each keep their leading "_", "." or "@". The dot is
    // searched only after the underscore, and the "@" only after both.
    const qsizetype underscore = locale.indexOf(u'_');
    const qsizetype dot = locale.indexOf(u'.', std::max<qsizetype>(underscore, 0));
    const qsizetype at = locale.indexOf(u'@', std::max({dot, underscore, qsizetype(0)}));
    const qsizetype langEnd =
        std::min({underscore < 0 ? locale.size() : underscore, dot < 0 ? locale.size() : dot,
                  at < 0 ? locale.size() : at});
    const QString language = locale.left(langEnd);
    if (language.isEmpty() || language == u"C" || language == u"POSIX") return {};
    // Takes the text from `from` to the nearest later separator in `ends`, or to the end of the
    // string. A part whose separator is absent (-1) is empty.
    auto part = [&](qsizetype from, std::initializer_list<qsizetype> ends) {
        if (from < 0) return QString();
        qsizetype end = locale.size();
        for (qsizetype e : ends)
            if (e > from) end = std::min(end, e);
        return locale.mid(from, end - from);
    };
    const QString territory = part(underscore, {dot, at});
    const QString codeset = part(dot, {at});
    const QString modifier = part(at, {});
    QStringList forms;
    // Bit 4 is the modifier, bit 2 the territory and bit 1 the codeset, and forms missing a part
    // are skipped. For "de_AT.UTF-8@euro" the order is: de_AT.UTF-8@euro, de_AT@euro,
    // de.UTF-8@euro, de@euro, de_AT.UTF-8, de_AT, de.UTF-8, de.
    for (int mask = 7; mask >= 0; --mask) {
        const bool withCodeset = mask & 1, withTerritory = mask & 2, withModifier = mask & 4;
        if ((withCodeset && codeset.isEmpty()) || (withTerritory && territory.isEmpty()) ||
            (withModifier && modifier.isEmpty()))
            continue;
        forms << language + (withTerritory ? territory : QString()) +
                     (withCodeset ? codeset : QString()) + (withModifier ? modifier : QString());
    }
    return forms;
}

}  // namespace

QStringList userLanguages() {
    QList<QByteArray> locales;
    const QByteArray language = qgetenv("LANGUAGE");
    // A non-empty LANGUAGE gives the whole colon-separated list. Otherwise only the first
    // non-empty one of LC_ALL, LC_MESSAGES and LANG is used. Forms shared by several locales
    // appear once, at their first place.
    if (!language.isEmpty()) {
        locales = language.split(':');
    } else {
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QByteArray value = qgetenv(var);
            if (value.isEmpty()) continue;
            locales << value;
            break;
        }
    }
    QStringList out;
    for (const QByteArray& locale : locales)
        for (const QString& form : localeForms(QString::fromLatin1(locale)))
            if (!out.contains(form)) out << form;
    return out;
}

bool programInstalled(const QString& program) {
    // Counts a path only if it is a regular file the process may execute. A folder with the
    // execute bit does not count.
    auto runnable = [](const QByteArray& path) {
        struct stat st {};
        return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
               ::access(path.constData(), X_OK) == 0;
    };
    const QByteArray name = filename::encode(program);
    if (name.isEmpty()) return false;
    // A name with a slash is checked as given and never looked up on PATH.
    if (name.contains('/')) return runnable(name);
    QByteArray path = qgetenv("PATH");
    // Only an unset PATH falls back to these folders. A PATH that is set but empty splits into one
    // empty folder, which is searched as ".".
    if (path.isNull()) path = "/bin:/usr/bin";
    for (QByteArray folder : path.split(':')) {
        if (folder.isEmpty()) folder = ".";
        if (runnable(folder + '/' + name)) return true;
    }
    return false;
}

Menus sessionMenus() {
    Menus m;
    m.languages = userLanguages();
    for (const QByteArray& d : qgetenv("XDG_CURRENT_DESKTOP").split(':'))
        if (!d.isEmpty()) m.desktops << QString::fromUtf8(d);
    return m;
}

Entry parse(const QString& text, const QStringList& languages) {
    Entry e;
    bool inGroup = false;
    QString untranslated;
    QHash<QString, QString> translated;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        if (trimmed.startsWith(u'[')) {
            // Only the first group may be the entry itself.
            if (e.valid) {
                if (inGroup) break;
                continue;
            }
            inGroup = trimmed == u"[Desktop Entry]";
            e.valid = inGroup;
            continue;
        }
        if (!inGroup) continue;
        // The key is whatever comes before the first "=", so "Exec=a=b" gives Exec the value
        // "a=b". Lines with no "=" are skipped.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        // A key given again replaces what it said before.
        const QString key = line.left(eq).trimmed();
        const QString raw = line.mid(eq + 1).trimmed();
        const QString value = unescapeValue(raw);
        if (key == u"Name") {
            untranslated = value;
        } else if (key.startsWith(u"Name[") && key.endsWith(u']')) {
            // Strips "Name[" and "]", so "Name[de_AT]" is stored under "de_AT", which matches the
            // forms localeForms produces.
            translated[key.mid(5, key.size() - 6)] = value;
        } else if (key == u"Terminal") {
            e.terminal = value == u"true" || value == u"1";
        } else if (key == u"Hidden") {
            e.hidden = value == u"true";
        } else if (key == u"NoDisplay") {
            e.noDisplay = value == u"true";
        } else if (key == u"OnlyShowIn") {
            // The list is split from the raw value because listValue does its own unescaping. Even
            // an empty OnlyShowIn sets hasOnlyShowIn, so the entry then shows on no desktop.
            e.hasOnlyShowIn = true;
            e.onlyShowIn = listValue(raw);
        } else if (key == u"NotShowIn") {
            e.notShowIn = listValue(raw);
        } else {
            for (const auto& [name, field] : kTextKeys)
                if (key == name) e.*field = value;
        }
    }
    e.name = untranslated;
    // An empty translation is none: the next language, or the untranslated
    // name, serves better than no name at all.
    for (const QString& language : languages) {
        const QString name = translated.value(language);
        if (name.isEmpty()) continue;
        e.name = name;
        break;
    }
    return e;
}

// Desktops are checked in session order, and the first one named in either list decides.
// OnlyShowIn is tested before NotShowIn for the same desktop. With desktops ["ubuntu","GNOME"] and
// OnlyShowIn=GNOME, ubuntu matches nothing and GNOME shows the entry. TryExec is checked only when
// an installed test is given.
bool shownInMenus(const Entry& e, const Menus& menus) {
    if (e.hidden || e.noDisplay) return false;
    if (!e.tryExec.isEmpty() && menus.installed && !menus.installed(e.tryExec)) return false;
    for (const QString& desktop : menus.desktops) {
        if (e.onlyShowIn.contains(desktop)) return true;
        if (e.notShowIn.contains(desktop)) return false;
    }
    return !e.hasOnlyShowIn;
}

bool splitExec(const QString& exec, QStringList& words) {
    return commandline::splitExec(exec, words);
}

QStringList expandFieldCodes(const QStringList& words, const QStringList& files, const Entry& e,
                             const QString& location) {
    QStringList out;
    for (const QString& w : words) {
        // Only as whole words do %F and %U expand to every file as separate words, and %i to
        // "--icon" plus the icon. With no files or no icon, they add nothing.
        if (w == u"%F" || w == u"%U") {
            out << files;
            continue;
        }
        if (w == u"%i") {
            if (!e.icon.isEmpty()) out << QStringLiteral("--icon") << e.icon;
            continue;
        }
        QString x;
        bool hadCode = false;
        for (qsizetype i = 0; i < w.size(); ++i) {
            // A "%" that ends the word is kept as a plain character.
            if (w[i] != u'%' || i + 1 == w.size()) {
                x += w[i];
                continue;
            }
            const QChar code = w[++i];
            hadCode = true;
            switch (code.unicode()) {
                case '%':
                    x += u'%';
                    break;
                case 'f':
                case 'u':
                case 'F':
                case 'U':
                    if (!files.isEmpty()) x += files.first();
                    break;
                case 'c':
                    x += e.name;
                    break;
                case 'k':
                    x += location;
                    break;
                default:
                    break;  // deprecated and unknown codes go
            }
        }
        // A word made only of codes that expanded to nothing, such as "%f" with no files, is
        // dropped. "--file=%f" still gives "--file=", and a word that was empty to begin with is
        // kept.
        if (hadCode && x.isEmpty()) continue;
        out << x;
    }
    return out;
}

QStringList terminalArguments(const QString& terminal, const QStringList& command) {
    const QString name = QFileInfo(terminal).fileName();
    QStringList args;
    // Chooses the separator by the program's file name only, so "/usr/bin/xfce4-terminal" with
    // ["vim","a"] gives ["-x","vim","a"]. kitty and foot get the command with no separator, and
    // any other name gets "-e".
    if (name == u"gnome-terminal" || name == u"kgx" || name == u"ptyxis")
        args << QStringLiteral("--");
    else if (name == u"xfce4-terminal" || name == u"mate-terminal" || name == u"terminator" ||
             name == u"tilix")
        args << QStringLiteral("-x");
    else if (name != u"kitty" && name != u"foot")
        args << QStringLiteral("-e");
    return args + command;
}

}  // namespace desktopentry
