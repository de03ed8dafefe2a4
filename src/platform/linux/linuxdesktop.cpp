// The desktop utilities, the launcher's own desktop entries and the menu
// entry's keyboard shortcut on a Linux desktop.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

#include "core/lists/textfile.h"
#include "platform/linux/desktopiconsetting.h"
#include "platform/linux/linuxplatform.h"
#include "platform/linux/sessionlocker.h"
#include "platform/linux/x11desktop.h"

namespace {
// Entries are a few hundred bytes; anything bigger is not one of ours.
constexpr qint64 kMaxUserFile = 1 << 20;
}  // namespace

QDateTime LinuxPlatform::currentDateTime() {
    return QDateTime::currentDateTime();
}

QString LinuxPlatform::userFolder(UserFolder which) {
    switch (which) {
        case UserFolder::Applications:
            return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/applications");
        case UserFolder::Autostart:
            return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/autostart");
    }
    return QString();
}

QString LinuxPlatform::programFile() {
    return QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
}

// Makes the folder first, then writes through QSaveFile, which replaces the file only on commit,
// so a failed or short write leaves any old file as it was; `error` may be null.
bool LinuxPlatform::writeUserFile(const QString& path, const QByteArray& bytes, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = LinuxPlatform::tr("The folder %1 cannot be created.").arg(folder);
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

// Succeeds when the file was removed or was never there; fails only when it is still present
// afterwards.
bool LinuxPlatform::removeUserFile(const QString& path) {
    return QFile::remove(path) || !QFileInfo::exists(path);
}

QByteArray LinuxPlatform::readUserFile(const QString& path) {
    QByteArray bytes;
    // Reads at most kMaxUserFile bytes (1 MiB); installedEntry treats an empty result as no entry.
    textfile::readBytes(path, bytes, kMaxUserFile);
    return bytes;
}

QByteArray LinuxPlatform::installedEntry(const QString& fileName) {
    // The user's own data folder holds what the launcher writes, which
    // would otherwise be taken for what was installed.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The program's own share folder is searched first: a program at /opt/x/bin/prog looks in
    // /opt/x/bin/../share/applications, cleaned to /opt/x/share/applications, before the system
    // data folders.
    folders.prepend(QFileInfo(programFile()).absolutePath() + QStringLiteral("/../share"));
    for (const QString& folder : folders) {
        const QByteArray bytes =
            readUserFile(QDir::cleanPath(folder + QStringLiteral("/applications/") + fileName));
        // The first folder with a non-empty file wins, so a copy beside the program hides a system
        // one of the same name.
        if (!bytes.isEmpty()) return bytes;
    }
    return QByteArray();
}

bool LinuxPlatform::setDesktopIconsShown(bool shown) {
    // Made on first use only, and then reused for every later call.
    if (!icons_) icons_ = std::make_unique<DesktopIconSetting>();
    return icons_->setShown(shown);
}

void LinuxPlatform::keepAtScreenEdge(QWidget* w) {
    if (x11_) x11_->makeDock(w);
}

void LinuxPlatform::showDesktop() {
    if (x11_) x11_->requestShowingDesktop();
}

void LinuxPlatform::lockSession(std::function<void(bool)> done) {
    // Created once and parented to this object, so Qt deletes it along with the platform.
    if (!locker_) locker_ = new SessionLocker({}, this);
    locker_->lock(std::move(done));
}

bool LinuxPlatform::hasKeyFor(int keyCode) {
    // Asks the X server which keys it can grab; without an X server, only the fallback check below
    // applies.
    if (x11_) return x11_->hasKeyFor(keyCode);
    // Without an X server nothing is grabbed anyway: letters and digits.
    return QChar(char16_t(keyCode)).isLetterOrNumber();
}

void LinuxPlatform::releaseKeyCombination() {
    if (x11_) x11_->ungrabCombination();
}
