#include "core/settings/shortcutfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace shortcutfiles {

namespace {

// Characters that make the standard require an Exec argument to be quoted.
bool reserved(QChar c) {
    static const QString chars = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return chars.contains(c);
}

// The string escapes of a value; a value cannot hold a raw line break.
QString escapeValue(const QString& v) {
    QString out;
    for (QChar c : v) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// The description the launcher gives the entries it writes for itself.
constexpr const char* kDescription = "Quick Program Launcher";

// Where the first word of an Exec value (the program) ends; -1 when its
// quote is left open.
qsizetype programEnd(const QString& exec) {
    if (!exec.startsWith(u'"')) {
        const qsizetype space = exec.indexOf(u' ');
        return space < 0 ? exec.size() : space;
    }
    for (qsizetype i = 1; i < exec.size(); ++i) {
        if (exec[i] == u'\\')
            ++i;
        else if (exec[i] == u'"')
            return i + 1;
    }
    return -1;
}

// `installed` with `program` in its Exec lines, the launcher's description
// and the shortcut; empty when it has no main group with an Exec line.
QString rewritten(const QString& installed, const QString& program, const QString& keyText) {
    const QString mainGroup = QStringLiteral("[Desktop Entry]");
    const QString shortcutKey = QLatin1String(kShortcutKey);
    QStringList out;
    QString group;
    bool sawMain = false, sawExec = false, sawComment = false;
    // The description, when the installed entry had none, and the shortcut
    // close the main group, ahead of the blank line that parts it from the
    // next.
    auto closeMain = [&] {
        qsizetype at = out.size();
        while (at > 0 && out[at - 1].trimmed().isEmpty()) --at;
        QStringList tail;
        if (!sawComment) tail << QStringLiteral("Comment=") + QLatin1String(kDescription);
        tail << shortcutKey + u'=' + escapeValue(keyText);
        for (const QString& line : tail) out.insert(at++, line);
    };
    for (QString line : installed.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'[')) {
            if (group == mainGroup) closeMain();
            group = line.trimmed();
            sawMain = sawMain || group == mainGroup;
            out << line;
            continue;
        }
        const bool main = group == mainGroup;
        const bool action = group.startsWith(QStringLiteral("[Desktop Action "));
        const qsizetype eq = line.indexOf(u'=');
        const QString key = eq < 0 ? QString() : line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        if (main && key == shortcutKey) continue;
        if (main && (key == u"Comment" || key.startsWith(QStringLiteral("Comment[")))) {
            // Translations of the installed description do not fit the
            // launcher's own.
            if (key == u"Comment") out << key + u'=' + QLatin1String(kDescription);
            sawComment = sawComment || key == u"Comment";
            continue;
        }
        if (main && key == u"TryExec") {
            out << key + u'=' + escapeValue(program);
            continue;
        }
        if ((main || action) && key == u"Exec") {
            const qsizetype end = programEnd(value);
            if (end < 0) return QString();
            out << key + u'=' + execArgument(program) + value.mid(end);
            sawExec = sawExec || main;
            continue;
        }
        out << line;
    }
    if (group == mainGroup) closeMain();
    if (!sawMain || !sawExec) return QString();
    while (!out.isEmpty() && out.last().trimmed().isEmpty()) out.removeLast();
    return out.join(u'\n') + u'\n';
}

QString entry(const QString& exec) {
    QStringList l;
    l << QStringLiteral("[Desktop Entry]") << QStringLiteral("Type=Application")
      << QStringLiteral("Name=Brennomix")
      << QStringLiteral("Comment=") + QLatin1String(kDescription) << QStringLiteral("Exec=") + exec
      << QStringLiteral("Terminal=false");
    return l.join(u'\n') + u'\n';
}

}  // namespace

QString execArgument(const QString& word) {
    QString w = word;
    w.replace(u'%', QStringLiteral("%%"));
    bool quote = w.isEmpty();
    for (QChar c : w) quote = quote || reserved(c);
    if (quote) {
        QString q;
        for (QChar c : w) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') q += u'\\';
            q += c;
        }
        w = u'"' + q + u'"';
    }
    return escapeValue(w);
}

QString builtInMenuEntry() {
    QFile f(QStringLiteral(":/brennomix/") + QLatin1String(kMenuFileName));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString launcherEntry(const QString& installed, const QString& program, const QString& keyText) {
    const QString text = rewritten(installed, program, keyText);
    return text.isEmpty() ? rewritten(builtInMenuEntry(), program, keyText) : text;
}

QString entryProgram(const QString& programFile, const QString& onPath) {
    if (onPath.isEmpty()) return programFile;
    // Links (a /usr/bin link to /usr/lib/...) are followed where they exist.
    auto real = [](const QString& path) {
        const QString c = QFileInfo(path).canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(path) : c;
    };
    return real(onPath) == real(programFile) ? QString::fromLatin1(kInstalledName) : programFile;
}

QString execProgramOf(const QString& entryText) {
    for (QString line : entryText.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'[') && line != u"[Desktop Entry]") break;
        if (!line.startsWith(QStringLiteral("Exec="))) continue;
        // The value's string escapes first, then the Exec quoting.
        QString exec;
        const QString value = line.mid(5);
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] == u'\\' && i + 1 < value.size()) {
                const QChar n = value[++i];
                exec += n == u's'   ? QChar(u' ')
                        : n == u'n' ? QChar(u'\n')
                        : n == u't' ? QChar(u'\t')
                        : n == u'r' ? QChar(u'\r')
                                    : n;
            } else {
                exec += value[i];
            }
        }
        // "%%" is a literal "%" (the field codes' escape).
        if (!exec.startsWith(u'"'))
            return exec.section(u' ', 0, 0).replace(QStringLiteral("%%"), QStringLiteral("%"));
        QString word;
        for (qsizetype i = 1; i < exec.size(); ++i) {
            if (exec[i] == u'"') return word.replace(QStringLiteral("%%"), QStringLiteral("%"));
            if (exec[i] == u'\\' && i + 1 < exec.size()) ++i;
            word += exec[i];
        }
        return QString();  // a quote left open
    }
    return QString();
}

QString autostartEntry(const QString& program) {
    return entry(execArgument(program) + QStringLiteral(" /resident"));
}

QString keyTextOf(const QString& entryText) {
    const QString prefix = QLatin1String(kShortcutKey) + u'=';
    for (QString line : entryText.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return QString();
}

}  // namespace shortcutfiles
