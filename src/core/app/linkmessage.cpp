/*
 * Carries the instance link's words and activation data between Qt strings and the UTF-8 byte
 * strings linkwire uses, so linkwire alone builds and parses the bytes. Encode turns each QString
 * into a std::string and copies linkwire's message into a QByteArray; decode views the received
 * bytes as a string_view and turns each field back into a QString.
 */
#include "core/app/linkmessage.h"

#include <QStringDecoder>

namespace linkmessage {

namespace {
// U+FEFF at a text's start is part of it, not a byte-order mark.
QString fromUtf8(const std::string& bytes) {
    // Stateless keeps nothing between calls; ConvertInitialBom turns a leading U+FEFF into a
    // character rather than skipping it, so a word that starts with it is read back whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
}  // namespace

QByteArray encode(const QStringList& words, const QString& activationToken,
                  const QString& startupId) {
    std::vector<std::string> utf8;
    utf8.reserve(size_t(words.size()));
    for (const QString& w : words) utf8.push_back(w.toStdString());
    const std::string message =
        linkwire::encode(utf8, {activationToken.toStdString(), startupId.toStdString()});
    return QByteArray(message.data(), qsizetype(message.size()));
}

Decoded decode(QByteArrayView bytes) {
    const linkwire::Decoded wire =
        linkwire::decode(std::string_view(bytes.data(), size_t(bytes.size())));
    Decoded d;
    d.status = wire.status;
    d.activationToken = fromUtf8(wire.activation.token);
    d.startupId = fromUtf8(wire.activation.startupId);
    for (const std::string& w : wire.words) d.words << fromUtf8(w);
    return d;
}

}  // namespace linkmessage
