/*
 * Adapts linkclaim, which works with std::string paths, to Qt strings. Paths cross as file-name
 * bytes through filename::encode and decode, so a name that is not valid UTF-8 comes back as it
 * was, while words and messages cross as plain UTF-8. Each InstanceLink owns one linkclaim::Claim
 * for its whole life, and socketPath reports that claim's socket.
 */
#include "platform/linux/instancelink.h"

#include "core/lists/filename.h"

namespace {

std::string fileName(const QString& path) {
    // The bytes the file system uses for the name, not its UTF-8 spelling.
    return filename::encode(path).toStdString();
}

QString fromFileName(const std::string& path) {
    return filename::decode(QByteArrayView(path.data(), qsizetype(path.size())));
}

}  // namespace

namespace instancelink {

QString runtimeFolder() {
    return fromFileName(linkclaim::runtimeFolder());
}

Place placeFor(const QString& programFolder, const QString& runtimeFolder) {
    const linkclaim::Place p =
        linkclaim::placeFor(fileName(programFolder), fileName(runtimeFolder));
    return {fromFileName(p.socketPath), fromFileName(p.lockPath)};
}

SendResult send(const QString& socketPath, const QByteArray& message,
                std::chrono::milliseconds timeout, bool checkPeer) {
    // The message's bytes are passed on unchanged.
    return linkclaim::send(fileName(socketPath), message.toStdString(), timeout, checkPeer);
}

}  // namespace instancelink

InstanceLink::InstanceLink(const QString& programFolder)
    : claim_(std::make_unique<linkclaim::Claim>(fileName(programFolder))) {}

InstanceLink::InstanceLink(const QString& programFolder, const QString& runtimeFolder)
    : claim_(std::make_unique<linkclaim::Claim>(fileName(programFolder), fileName(runtimeFolder))) {
}

InstanceLink::~InstanceLink() = default;

InstanceLink::Role InstanceLink::claim(const QStringList& words,
                                       std::chrono::milliseconds patience) {
    std::vector<std::string> utf8;
    // Words are sent as UTF-8, unlike the paths.
    for (const QString& w : words) utf8.push_back(w.toStdString());
    return claim_->claim(utf8, patience);
}

QString InstanceLink::socketPath() const {
    return fromFileName(claim_->socketPath());
}
