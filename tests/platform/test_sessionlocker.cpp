// The session locker with stand-in lockers on a search path of the test's
// own: each records its call, and logind's LockedHint is a file the
// stand-ins read and the screen locker's stand-in writes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include "platform/linux/sessionlocker.h"
#include "waitfor.h"

namespace {

class SessionLockerTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;

    QString at(const QString& name) const { return tmp.path() + u'/' + name; }

    // A stand-in program: records its arguments in calls, then runs `body`.
    void program(const QString& name, const QByteArray& body) const {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho \"${0##*/} $*\" >>\"" + at("calls").toUtf8() + "\"\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // logind: LockedHint read from the file "hint"; lock-session writes
    // `lockedBy` there when a screen locker would answer it.
    void logind(const QByteArray& lockedBy) const {
        program("loginctl",
                "case \"$1\" in\n"
                "show-session) cat \"" +
                    at("hint").toUtf8() +
                    "\" ;;\n"
                    "lock-session) echo " +
                    lockedBy + " >\"" + at("hint").toUtf8() +
                    "\" ;;\n"
                    "esac\n");
        hint("no");
    }
    void hint(const QByteArray& value) const {
        QFile f(at("hint"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(value + "\n");
    }
    QStringList calls() const {
        QFile f(at("calls"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Locks and waits for the answer.
    bool lock(SessionLocker& locker) {
        std::optional<bool> result;
        locker.lock([&](bool locked) { result = locked; });
        waitFor([&] { return result.has_value(); }, 20000);
        return result.value_or(false);
    }
};

}  // namespace

TEST_F(SessionLockerTest, LogindLocksWhenTheScreenLockerSaysSo) {
    qputenv("XDG_SESSION_ID", "7");
    logind("yes");
    program("xflock4", "exit 0\n");
    SessionLocker l({tmp.path()});
    EXPECT_TRUE(lock(l));
    EXPECT_EQ(calls(), (QStringList{"loginctl show-session 7 --property=LockedHint --value",
                                    "loginctl lock-session 7",
                                    "loginctl show-session 7 --property=LockedHint --value"}));
    qunsetenv("XDG_SESSION_ID");
}

TEST_F(SessionLockerTest, AnsweredButUnlockedLogindGoesOnToTheDesktopsLockers) {
    // loginctl says yes to the request, but nothing listens: the hint
    // stays "no", and the next lockers are tried until one exits with 0.
    logind("no");
    program("xdg-screensaver", "exit 1\n");
    program("xflock4", "exit 1\n");
    program("xscreensaver-command", "exit 0\n");
    program("dm-tool", "exit 0\n");
    SessionLocker l({tmp.path()});
    l.lockedHintWaitMs = 600;
    l.lockedHintPollMs = 100;
    EXPECT_TRUE(lock(l));
    const QStringList c = calls();
    ASSERT_GE(c.size(), 5);
    EXPECT_EQ(c.mid(c.size() - 3),
              (QStringList{"xdg-screensaver lock", "xflock4 ", "xscreensaver-command -lock"}));
}

TEST_F(SessionLockerTest, NoLockerThatLocksIsAFailure) {
    // Xfce without a screen locker: xflock4 exits 1; no logind session.
    program("loginctl", "echo 'Could not get session' >&2\nexit 1\n");
    program("xflock4", "exit 1\n");
    SessionLocker l({tmp.path()});
    EXPECT_FALSE(lock(l));
    EXPECT_EQ(calls().last(), "xflock4 ");
    EXPECT_FALSE(calls().join(u'\n').contains("lock-session"));

    // Nothing installed at all.
    QFile::remove(at("loginctl"));
    QFile::remove(at("xflock4"));
    EXPECT_FALSE(lock(l));
}

TEST_F(SessionLockerTest, ALockerThatHangsCountsAsFailed) {
    program("xflock4", "exec sleep 30\n");
    program("dm-tool", "exit 0\n");
    SessionLocker l({tmp.path()});
    l.lockerTimeoutMs = 300;
    EXPECT_TRUE(lock(l));
    EXPECT_EQ(calls(), (QStringList{"xflock4 ", "dm-tool lock"}));
}

TEST_F(SessionLockerTest, AnAlreadyLockedSessionAndARequestDuringALock) {
    logind("yes");
    hint("yes");
    SessionLocker l({tmp.path()});
    int answers = 0;
    bool all = true;
    l.lock([&](bool locked) { ++answers, all = all && locked; });
    l.lock([&](bool locked) { ++answers, all = all && locked; });
    waitFor([&] { return answers == 2; }, 20000);
    EXPECT_TRUE(all);
    EXPECT_EQ(calls().size(), 1);
}
