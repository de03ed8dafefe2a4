// The executable's own end of the instance link, in plain POSIX calls: it
// must meet copies and files made by the Qt side exactly.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/linux/linkclaim.h"
#include "platform/linux/sha256.h"
#include "scopedenv.h"

using namespace std::chrono_literals;
using linkclaim::Claim;
using linkclaim::Role;

namespace {

class LinkClaim : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string runtime, program;

    void SetUp() override {
        runtime = (tmp.path() + "/runtime").toStdString();
        program = (tmp.path() + "/program").toStdString();
        QDir().mkpath(QString::fromStdString(runtime));
        QDir().mkpath(QString::fromStdString(program));
        ::chmod(runtime.c_str(), 0700);
    }
};

// The name earlier versions gave the link: the first 16 hex digits of the
// SHA-256 of the folder's canonical path.
QString qtLinkName(const QString& folder) {
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty()) canonical = QDir::cleanPath(QDir(folder).absolutePath());
    return "brennomix-" + QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
}

}  // namespace

TEST_F(LinkClaim, ALinkKeepsTheNameEarlierVersionsGaveIt) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Folders of every length around the hash's block edges, existing or
    // not yet made, relative or with a detour.
    const QString base = tmp.path();
    QStringList folders{QString::fromStdString(program), base + "/program/../program/",
                        "relative/not/made", base + "/missing/" + QString(200, u'x')};
    for (int n = 40; n < 140; n += 7) folders << base + "/" + QString(n, u'p');
    for (const QString& folder : folders) {
        const linkclaim::Place p = linkclaim::placeFor(folder.toStdString(), runtime);
        EXPECT_EQ(QString::fromStdString(p.socketPath),
                  QString::fromStdString(runtime) + "/" + qtLinkName(folder) + ".socket")
            << folder.toStdString();
    }
}

// A copy of an earlier version holds its lock with Qt's lock file; a copy
// of this one holds it so that such a copy sees it held too.
TEST_F(LinkClaim, TheLockIsSharedWithQtLockFiles) {
    const linkclaim::Place place = linkclaim::placeFor(program, runtime);
    {
        QLockFile earlier(QString::fromStdString(place.lockPath));
        ASSERT_TRUE(earlier.tryLock(0));
        Claim next(program, runtime);
        // Held, and nobody listens: it ends up running on its own, and
        // can say why.
        EXPECT_EQ(next.claim({"aa", ""}, 50ms), Role::Alone);
        EXPECT_NE(next.problem().find(place.lockPath), std::string::npos);
    }
    Claim first(program, runtime);
    ASSERT_EQ(first.claim({"aa", ""}), Role::First);
    QFile lockFile(QString::fromStdString(place.lockPath));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(lockFile.readLine().trimmed(), QByteArray::number(::getpid()));
    QLockFile earlier(QString::fromStdString(place.lockPath));
    earlier.setStaleLockTime(0);
    EXPECT_FALSE(earlier.tryLock(0));
    EXPECT_EQ(Claim(program, runtime).claim({"aa", ""}, 50ms), Role::Alone);
}

TEST_F(LinkClaim, AnEndedHolderLeavesTheLockToTheNextCopy) {
    const linkclaim::Place place = linkclaim::placeFor(program, runtime);
    {
        Claim first(program, runtime);
        ASSERT_EQ(first.claim({"aa", ""}), Role::First);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(place.lockPath)));
    // A lock file nobody holds (its holder was killed) is taken over.
    QFile left(QString::fromStdString(place.lockPath));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("999999\nbrennomix\nhost\n");
    left.close();
    Claim next(program, runtime);
    EXPECT_EQ(next.claim({"aa", ""}), Role::First);
    // A runtime folder it cannot write in leaves it alone, not stuck.
    if (::geteuid() != 0) {
        ::chmod(runtime.c_str(), 0500);
        EXPECT_EQ(Claim(tmp.path().toStdString() + "/other", runtime).claim({"aa", ""}),
                  Role::Alone);
        ::chmod(runtime.c_str(), 0700);
    }
}

// Where no runtime folder is given, another user who made the temporary
// folder's link folder first must not leave copies apart: the link moves to
// the user's cache, and stays there once it has moved.
TEST_F(LinkClaim, AFolderAnotherUserMadeFirstMovesTheLinkToTheUsersCache) {
    const QByteArray base = QFile::encodeName(tmp.path());
    ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
    ScopedEnv cache("XDG_CACHE_HOME", QByteArray());
    ScopedEnv home("HOME", base + "/user");
    ScopedEnv tmpdir("TMPDIR", base + "/t");
    const std::string taken =
        tmp.path().toStdString() + "/t/brennomix-" + std::to_string(::geteuid());
    const std::string cached = tmp.path().toStdString() + "/user/.cache/brennomix-link";

    // Unharmed, the temporary folder holds it.
    QDir().mkpath(tmp.path() + "/t");
    EXPECT_EQ(linkclaim::runtimeFolder(), taken);
    ::rmdir(taken.c_str());

    // Made first by someone else (as another user where the test may).
    ::mkdir(taken.c_str(), 0777);
    ::chmod(taken.c_str(), 0777);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(taken.c_str(), 65534, 65534), 0);
    }
    EXPECT_EQ(linkclaim::runtimeFolder(), cached);
    struct stat st {};
    ASSERT_EQ(::lstat(cached.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    // Taken away again: copies still meet in the cache.
    ::rmdir(taken.c_str());
    EXPECT_EQ(linkclaim::runtimeFolder(), cached);
    ::mkdir(taken.c_str(), 0777);
    ::chmod(taken.c_str(), 0777);

    // The cache's folder is not the user's alone either: no link, and the
    // claim says why.
    ::chmod(cached.c_str(), 0755);
    EXPECT_EQ(linkclaim::runtimeFolder(), "");
    Claim alone(program, linkclaim::runtimeFolder());
    EXPECT_EQ(alone.claim({"aa", ""}), Role::Alone);
    EXPECT_FALSE(alone.problem().empty());
}
