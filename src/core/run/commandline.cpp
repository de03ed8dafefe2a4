/*
 * Turns a command line into words and back without a shell. split() reads shell quoting, and
 * quote() and join() write words that split() gives back unchanged. splitExec() reads the simpler
 * desktop Exec form, where an open quote is an error rather than running to the end.
 */
#include "core/run/commandline.h"

namespace commandline {

QStringList split(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false;
    const qsizetype n = line.size();
    // inWord, not word.isEmpty(), decides whether a word ends here, so '' or "" still yields an
    // empty word.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        // Everything up to the next quote is taken literally, with no escapes. With no closing
        // quote, stop is n, which ends the loop. For example, a'b c'd gives one word, "ab cd".
        if (c == u'\'') {
            const qsizetype end = line.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            word += line.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == u'"') {
            for (++i; i < n && line[i] != u'"'; ++i) {
                // A backslash before any other character stays in the word as it is.
                if (line[i] == u'\\' && i + 1 < n &&
                    QStringLiteral("$`\"\\\n").contains(line[i + 1]))
                    ++i;
                word += line[i];
            }
        } else if (c == u'\\') {
            if (i + 1 < n) word += line[++i];
        } else {
            word += c;
        }
    }
    if (inWord) words << word;
    return words;
}

QString quote(const QString& word) {
    // An empty word must still show up as a word, so it is written as two quotes.
    if (word.isEmpty()) return QStringLiteral("''");
    bool plain = true;
    for (QChar c : word) {
        if (!(c.isLetterOrNumber() || QStringLiteral("_@%+=:,./-").contains(c))) {
            plain = false;
            break;
        }
    }
    if (plain) return word;
    QString q = word;
    // A quote inside the word closes the quoting, adds an escaped quote and reopens it. For
    // example, it's becomes 'it'\''s'.
    q.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + q + u'\'';
}

QString join(const QStringList& words) {
    QStringList quoted;
    quoted.reserve(words.size());
    for (const QString& w : words) quoted << quote(w);
    return quoted.join(u' ');
}

bool splitExec(const QString& exec, QStringList& words) {
    words.clear();
    QString word;
    bool inWord = false;
    const qsizetype n = exec.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = exec[i];
        // Unlike split(), CR is an ordinary character here, and so are single quotes and a
        // backslash outside double quotes.
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else if (c == u'"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= n) return false;
                if (exec[i] == u'"') break;
                if (exec[i] == u'\\' && i + 1 < n && QStringLiteral("\"`$\\").contains(exec[i + 1]))
                    ++i;
                word += exec[i];
            }
        } else {
            inWord = true;
            word += c;
        }
    }
    if (inWord) words << word;
    return true;
}

}  // namespace commandline
