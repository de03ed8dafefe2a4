/*
 * Parses and formats list lines and colour fields, and turns list names into stems, display names,
 * captions and file paths. parseLine splits a line into at most six fields and derives its colour
 * and bold look from them through parseColor and isBoldField. formatLine goes the other way,
 * blanking any TAB, CR or LF so a written line reads back as the same number of fields.
 */
#include "core/lists/listfile.h"

#include <cmath>

namespace listfile {

// std::nearbyint follows the current rounding mode; under the default mode ties go to the even
// value, so 2.5 gives 2 and 3.5 gives 4.
long long roundHalfEven(double v) {
    return static_cast<long long>(std::nearbyint(v));
}

std::optional<std::uint32_t> parseColor(const QString& field) {
    const QStringList parts = field.split(u',');
    if (parts.size() < 3) return std::nullopt;
    int c[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double v = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
        // Values over 255 are capped before rounding, so a huge part such as 1e30 never reaches
        // the integer conversion; 254.5 rounds to 254 and 254.6 to 255.
        c[i] = v > 255 ? 255 : static_cast<int>(std::min<long long>(roundHalfEven(v), 255));
    }
    return rgb(c[0], c[1], c[2]);
}

ParsedLine parseLine(const QString& line) {
    ParsedLine p;
    p.fields = line.split(u'\t');
    if (p.fields.size() > kFields) p.fields.resize(kFields);
    const qsizetype n = p.fields.size() - 1;
    // A line with no TAB, or with an empty Filename, gets the sublist look: Games alone and Games
    // followed by one TAB both come out as colour 180 and bold.
    if (n == 0 || p.fields[1].isEmpty()) {
        p.color = kSublistColor;
        p.bold = true;
    }
    if (n >= 4 && !p.fields[4].isEmpty()) {
        if (auto c = parseColor(p.fields[4])) p.color = *c;
    }
    // The Bold field can only turn bold on; a sublist stays bold whatever this field holds.
    if (n >= 5 && isBoldField(p.fields[5])) p.bold = true;
    return p;
}

bool isBoldField(const QString& field) {
    return field.toUpper() == u"BOLD";
}

QString formatLine(const QString& title, const std::array<QString, 5>& subItems) {
    QString line = blankSeparators(title);
    for (const QString& s : subItems) {
        line += u'\t';
        line += isStorableField(s) ? s : blankSeparators(s);
    }
    return line;
}

bool isStorableField(const QString& text) {
    for (const QChar c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') return false;
    return true;
}

QString blankSeparators(QString text) {
    if (isStorableField(text)) return text;
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
    return text;
}

QStringList newListLines() {
    return {QStringLiteral("notepad\tnotepad.exe"), QStringLiteral("Calc\tcalc.exe"),
            QStringLiteral("Internet Explorer\tIExplore.exe")};
}

QString cleanName(QString name) {
    if (name.isEmpty() || name.startsWith(u'/')) return QString::fromLatin1(kTopStem);
    // A name in double quotes, such as mGames.ini quoted, becomes mGames.ini here and mGames after
    // the extension is cut.
    if (name.contains(u'"')) name = name.mid(1).chopped(name.size() > 1 ? 1 : 0);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return name;
}

QString displayName(const QString& stem) {
    if (stem == QLatin1String(kTopStem)) return QString::fromLatin1(kTopDisplayName);
    return stem.mid(1);
}

QString captionFor(const QString& stem) {
    return QString::fromLatin1(kCaptionPrefix) + displayName(stem);
}

bool isSafeStem(const QString& stem) {
    return !stem.isEmpty() && !stem.contains(u'/') && !stem.contains(QChar(u'\0'));
}

QString pathFor(const QString& folder, const QString& stem) {
    return folder + u'/' + stem + QStringLiteral(".ini");
}

QString shownText(const QString& field) {
    // Lengths count UTF-16 units; when the 4096th unit is the first half of a pair, only 4095
    // units are shown.
    if (field.size() <= kMaxShownChars) return field;
    qsizetype n = kMaxShownChars;
    // Never half a character.
    if (field[n - 1].isHighSurrogate()) --n;
    return field.left(n);
}

}  // namespace listfile
