#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include "base/linkwire.h"

// The instance link's message (see linkwire.h) in Qt's types, for the
// running copy's end of the link and the tools that test it. The bytes are
// made and read by linkwire alone, so both ends keep to one protocol.
namespace linkmessage {

using linkwire::kAck;
using linkwire::kMark;
using linkwire::kMaxWordBytes;
using linkwire::kMaxWords;

// The message for `words`; empty when they break the bounds (too many
// words, or a word too long). The activation token and startup id go with
// them (see linkwire::Activation).
QByteArray encode(const QStringList& words, const QString& activationToken = {},
                  const QString& startupId = {});

using linkwire::Status;

struct Decoded {
    Status status = Status::Incomplete;
    QStringList words;  // only for Complete
    // The activation token and startup id the sender was started with.
    QString activationToken, startupId;
};

// Reads the bytes received so far on one connection.
Decoded decode(QByteArrayView bytes);

}  // namespace linkmessage
