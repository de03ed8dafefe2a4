/*
 * Holds the rules for reading and showing list entries. They tell result rows, whose first sub
 * item holds tab-separated fields, from sublist rows. They build full and copyable paths, the
 * texts shown for a launch or a missing file, and the row index under a vertical position.
 */
#include "core/run/entryrules.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace entryrules {

namespace {
constexpr QChar kTab = u'\t';
constexpr QChar kSeparator = u'/';
// "scheme://..." or "mailto:...".
bool isAddress(const QString& s) {
    const qsizetype colon = s.indexOf(u':');
    if (s.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) return true;
    // The scheme needs at least one character before "://". Only letters, digits, '+', '-' and '.'
    // may appear in it.
    if (colon < 1 || s.mid(colon, 3) != u"://") return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = s[i];
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')) return false;
    }
    return true;
}

}  // namespace

bool isResultRow(const QString& subItem1) {
    return subItem1.contains(kTab);
}

EntryFields fieldsOf(const QString& subItem1, const QString& subItem2, const QString& subItem3) {
    if (!isResultRow(subItem1)) return {subItem1, subItem2, subItem3};
    // Field 0 is skipped; fields 1, 2 and 3 are the filename, path and arguments. For example,
    // "x\tfoo\t/bin/\t-v" gives foo, /bin/ and -v.
    const QStringList f = subItem1.split(kTab);
    EntryFields e;
    e.filename = f.value(1);
    if (f.size() >= 3) e.path = f[2];
    if (f.size() >= 4) e.arguments = f[3];
    return e;
}

bool isSublistRow(const QString& subItem1) {
    return subItem1.isEmpty() || subItem1.contains(QStringLiteral("\t\t\t\t\t"));
}

QString fullPath(const QString& filename, const QString& path) {
    // A filename holding "/" is taken as already full. Otherwise no separator is put in between,
    // so path must end with "/".
    return filename.contains(kSeparator) ? filename : path + filename;
}

bool isShortcutRow(const QString& filename) {
    // ".LNK" counts anywhere in the name, but ".DESKTOP" only at the end; neither check cares
    // about case.
    return filename.contains(QStringLiteral(".LNK"), Qt::CaseInsensitive) ||
           filename.endsWith(QStringLiteral(".DESKTOP"), Qt::CaseInsensitive);
}

QString launchingText(const QString& filename) {
    return QCoreApplication::translate("entryrules", "Launching  %1").arg(filename).toUpper();
}

QString retryName(const QString& filename) {
    // With no "/" in it, lastIndexOf gives -1, so the whole name is kept.
    return filename.mid(filename.lastIndexOf(kSeparator) + 1);
}

QString notFoundText(const QString& dir, const QString& filename, bool offerBrowse) {
    QString text =
        QCoreApplication::translate("entryrules", "Check path:\r\n %1\r\nand name:\r\n %2")
            .arg(dir, filename);
    if (offerBrowse) text += QCoreApplication::translate("entryrules", "\r\nLook for it now?");
    return text;
}

std::optional<QString> copyablePath(const QString& subItem1, const QString& subItem2) {
    QString s = subItem1;
    // A bare name is joined to its folder from subItem2 before the checks below.
    if (!s.contains(kSeparator) && !s.contains(kTab)) s = subItem2 + subItem1;
    QString result;
    if (!s.contains(kTab)) {
        // An address holds "/" too, but is no path in a folder.
        if (s.contains(kSeparator) && !isAddress(s)) result = s;
    } else {
        const QStringList f = s.split(kTab);
        // A result line with only two fields names the whole path in its second.
        if (f.size() == 2)
            result = f[1];
        else
            result = fullPath(f[1], f[2]);
    }
    if (result.isEmpty()) return std::nullopt;
    return result;
}

QString folderOf(const QString& path) {
    // The trailing "/" is kept; a path with no "/" gives an empty folder.
    return path.left(path.lastIndexOf(kSeparator) + 1);
}

int rowIndexAt(float y) {
    // y is divided by 240, one is taken away and the result rounded up. For example, y = 240 gives
    // 0, y = 241 gives 1 and y = 0 gives -1.
    const float v = y / 240.0f - 1.0f;
    return int(std::ceil(v));
}

QString pendixArguments(const QString& path, const QString& filename, const QString& arguments) {
    // The blank before arguments is added even when arguments is empty.
    return QStringLiteral("/300 /quit /cmd:") + path + filename + u' ' + arguments;
}

QString joinArguments(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    // The blank between the two goes in only when both are non-empty.
    return first + u' ' + second;
}

}  // namespace entryrules
