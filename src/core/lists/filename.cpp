/*
 * Converts file names between the system's bytes and QString so that every name comes back as the
 * same bytes. Valid UTF-8 is decoded whole; otherwise each byte where utf8::sequenceAt gives 0
 * becomes U+DC00 + byte, and encode turns such surrogates back into bytes.
 */
#include "core/lists/filename.h"

#include <sys/stat.h>

#include "base/utf8.h"

namespace filename {

namespace {
constexpr char16_t kEscapedByte = 0xDC00;
}  // namespace

QString decode(QByteArrayView bytes) {
    const std::string_view s(bytes.data(), size_t(bytes.size()));
    if (utf8::isValid(s)) return QString::fromUtf8(bytes);
    QString out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < s.size();) {
        const size_t n = utf8::sequenceAt(s, at);
        if (n == 0) {
            out += QChar(char16_t(kEscapedByte + uchar(s[at])));
            ++at;
            continue;
        }
        out += QString::fromUtf8(s.data() + at, qsizetype(n));
        at += n;
    }
    return out;
}

QByteArray encode(QStringView name) {
    QByteArray out;
    out.reserve(name.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Only U+DC80..U+DCFF standing alone is an escape, so byte 0xE9 decoded as U+DCE9 becomes
        // 0xE9 again; after a high surrogate it is half of a real pair.
        const bool escaped = c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF &&
                             (i == 0 || !name[i - 1].isHighSurrogate());
        if (!escaped) continue;
        out += name.sliced(from, i - from).toUtf8();
        out += char(c - kEscapedByte);
        from = i + 1;
    }
    out += name.sliced(from).toUtf8();
    return out;
}

bool exists(const QString& path) {
    struct stat st {};
    // lstat, so a link whose target is missing still counts as there.
    return !path.isEmpty() && ::lstat(encode(path).constData(), &st) == 0;
}

}  // namespace filename
