// File names as the system gives them, any bytes but NUL: each comes back
// from its decoded form as the very same bytes, and one that is UTF-8
// decodes as Qt decodes it.
#include <QByteArray>
#include <QString>

#include "core/lists/filename.h"
#include "core/lists/textfile.h"
#include "fuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bytes.replace('\0', '/');
    const QString name = filename::decode(bytes);
    FUZZ_CHECK(filename::encode(name) == bytes);
    if (textfile::isValidUtf8(bytes)) FUZZ_CHECK(name == QString::fromUtf8(bytes));
    // A name put together from decoded parts comes back as their bytes.
    const qsizetype half = bytes.size() / 2;
    FUZZ_CHECK(filename::encode(filename::decode(bytes.first(half)) + u'/' +
                                filename::decode(bytes.sliced(half))) ==
               bytes.first(half) + '/' + bytes.sliced(half));
    return 0;
}
