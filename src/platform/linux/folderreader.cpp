#include "platform/linux/folderreader.h"

#include <QDir>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

#include "core/lists/filename.h"
#include "platform/linux/desktopentry.h"

namespace folderreader {

namespace {

// The layout the kernel uses for getdents64.
struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

}  // namespace

bool readFolder(const QByteArray& path, std::vector<FolderItem>& items) {
    items.clear();
    // Without a trailing "/" the open refuses a link instead of following it.
    QByteArray name = path;
    while (name.size() > 1 && name.endsWith('/')) name.chop(1);
    const int fd =
        ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    alignas(8) char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        for (long at = 0; at < n;) {
            const auto* d = reinterpret_cast<const LinuxDirent64*>(buffer + at);
            at += d->d_reclen;
            const char* name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
            unsigned char type = d->d_type;
            if (type == DT_UNKNOWN) {
                struct stat st;
                type = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 ? DT_DIR
                       : S_ISDIR(st.st_mode)                              ? DT_DIR
                                                                          : DT_REG;
            }
            items.push_back({QByteArray(name, qsizetype(std::strlen(name))), type == DT_DIR});
        }
    }
    ::close(fd);
    // A folder that lists partly still gives what it listed.
    return ok || !items.empty();
}

bool desktopEntryTitle(const QByteArray& fileText, const desktopentry::Menus& menus,
                       QByteArray& title) {
    title.clear();
    const desktopentry::Entry e = desktopentry::parse(QString::fromUtf8(fileText), menus.languages);
    // An entry that cannot be read is listed under its file name.
    if (!e.valid) return true;
    if (!desktopentry::shownInMenus(e, menus)) return false;
    title = e.name.toUtf8();
    return true;
}

namespace {

// Qt spells a home folder whose name is not UTF-8 with U+FFFD in place of
// the bytes it cannot read, so that the folders it gives under it name
// nothing: they are given back under the home folder's own bytes.
QString underOwnHome(const QString& path) {
    const QString spelt = QDir::homePath();
    const QString home = filename::decode(qgetenv("HOME"));
    if (home.isEmpty() || home == spelt || !path.startsWith(spelt)) return path;
    if (path.size() > spelt.size() && path[spelt.size()] != u'/') return path;
    return home + path.mid(spelt.size());
}

}  // namespace

QStringList specialFolders(int number) {
    auto existing = [](const QString& p) {
        struct stat st {};
        return !p.isEmpty() && ::stat(filename::encode(p).constData(), &st) == 0 &&
                       S_ISDIR(st.st_mode)
                   ? QStringList{p}
                   : QStringList{};
    };
    // A desktop or documents folder that is the home folder itself (the
    // user switched it off) would index every file the user has.
    auto userFolder = [&](QStandardPaths::StandardLocation where) {
        const QString p = QStandardPaths::writableLocation(where);
        if (QDir(p) == QDir::home()) return QStringList{};
        return existing(underOwnHome(p));
    };
    switch (number) {
        case 0:
            return userFolder(QStandardPaths::DesktopLocation);
        case 5:
            return userFolder(QStandardPaths::DocumentsLocation);
        case 11:
            return existing(underOwnHome(
                QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)));
        case 22: {
            // Every applications folder of the system, in the order the
            // desktop searches them, without the user's own.
            QStringList all =
                QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
            all.removeAll(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
            QStringList out;
            for (const QString& p : all) out += existing(p);
            return out;
        }
        default:
            return {};
    }
}

}  // namespace folderreader
