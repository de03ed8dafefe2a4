#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the system keeps them: bytes, most often UTF-8, but not
// always (a home folder named in another encoding, a name copied from an
// old disk). Qt's own conversions put U+FFFD in place of bytes that are not
// UTF-8, and the name then names no file. Here each such byte b becomes the
// lone surrogate U+DC00 + b, which no UTF-8 name can hold, and turns back
// into b: every name comes back as the very same bytes. Valid UTF-8
// converts exactly as Qt converts it.
namespace filename {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView name);

// True when something (a file, a folder, a link) is there.
bool exists(const QString& path);

}  // namespace filename
