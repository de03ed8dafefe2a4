/*
 * Locks the session through a chain of asynchronous child processes. lock asks loginctl for the
 * session's LockedHint, requests lock-session and then polls the hint. On any failure, next walks
 * kLockers in order, with step_ recording the position in that table. Every process goes through
 * run, which times it out and reports -1 for failures. finish calls each queued callback with the
 * result, so a lock requested during an attempt shares its outcome.
 */
#include "platform/linux/sessionlocker.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// The lockers judged by their exit status, in the order they are tried
// after logind: the freedesktop one, then those of Xfce, LightDM's
// light-locker, XScreenSaver, GNOME's old screensaver and LightDM itself.
struct Locker {
    const char* program;
    const char* argument;
};
// Order matters: next tries entries by index and stops at the first whose exit status is 0; a null
// argument runs the program with no arguments.
constexpr Locker kLockers[] = {
    {"xdg-screensaver", "lock"},
    {"xflock4", nullptr},
    {"light-locker-command", "--lock"},
    {"xscreensaver-command", "-lock"},
    {"gnome-screensaver-command", "--lock"},
    {"dm-tool", "lock"},
};
constexpr int kLockerCount = int(sizeof(kLockers) / sizeof(kLockers[0]));

}  // namespace

SessionLocker::SessionLocker(QStringList searchPath, QObject* parent)
    : QObject(parent), searchPath_(std::move(searchPath)) {}

SessionLocker::~SessionLocker() {
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        // Disconnecting first keeps the kill from running ended and its callbacks on an object
        // being destroyed; the wait is bounded to one second.
        process_->waitForFinished(1000);
    }
}

QString SessionLocker::find(const QString& name) const {
    return QStandardPaths::findExecutable(name, searchPath_);
}

void SessionLocker::lock(std::function<void(bool)> done) {
    waiting_.push_back(std::move(done));
    // Only the first caller starts the chain; later ones just wait in waiting_ until finish.
    if (waiting_.size() > 1) return;
    step_ = -1;
    // logind's session of this process: the one the desktop names, else
    // the caller's own.
    session_ = qEnvironmentVariable("XDG_SESSION_ID", QStringLiteral("self"));
    const QString loginctl = find(QStringLiteral("loginctl"));
    if (loginctl.isEmpty()) {
        next();
        return;
    }
    // logind answers for this session when it can tell its LockedHint.
    run(loginctl,
        {QStringLiteral("show-session"), session_, QStringLiteral("--property=LockedHint"),
         QStringLiteral("--value")},
        [this, loginctl](int status, const QByteArray& out) {
            const QByteArray hint = out.trimmed();
            // Output other than yes or no leaves the hint unjudged, so the lockers in kLockers are
            // tried instead.
            if (status != 0 || (hint != "yes" && hint != "no")) {
                next();
                return;
            }
            if (hint == "yes") {
                finish(true);
                return;
            }
            run(loginctl, {QStringLiteral("lock-session"), session_},
                [this](int status, const QByteArray&) {
                    if (status != 0) {
                        next();
                        return;
                    }
                    hintPolls_ = 0;
                    checkLockedHint();
                });
        });
}

void SessionLocker::checkLockedHint() {
    run(find(QStringLiteral("loginctl")),
        {QStringLiteral("show-session"), session_, QStringLiteral("--property=LockedHint"),
         QStringLiteral("--value")},
        [this](int status, const QByteArray& out) {
            if (status == 0 && out.trimmed() == "yes") {
                finish(true);
            } else if (++hintPolls_ * lockedHintPollMs < lockedHintWaitMs) {
                QTimer::singleShot(lockedHintPollMs, this, &SessionLocker::checkLockedHint);
            } else {
                // Nothing that listens to logind locked the screen.
                next();
            }
        });
}

void SessionLocker::next() {
    while (++step_ < kLockerCount) {
        const QString program = find(QString::fromLatin1(kLockers[step_].program));
        if (program.isEmpty()) continue;
        QStringList args;
        if (kLockers[step_].argument) args << QString::fromLatin1(kLockers[step_].argument);
        run(program, args, [this](int status, const QByteArray&) {
            if (status == 0)
                finish(true);
            else
                next();
        });
        return;
    }
    finish(false);
}

void SessionLocker::finish(bool locked) {
    // Swapping first means a callback that calls lock again starts a fresh attempt instead of
    // joining the list being walked.
    std::vector<std::function<void(bool)>> waiting;
    waiting.swap(waiting_);
    for (const auto& done : waiting) done(locked);
}

void SessionLocker::run(const QString& program, const QStringList& args,
                        std::function<void(int, const QByteArray&)> then) {
    auto* p = new QProcess(this);
    process_ = p;
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Shared by both lambdas, so a process killed by the timer reports -1 whatever exit status it
    // ends with.
    auto timedOut = std::make_shared<bool>(false);
    auto* timer = new QTimer(p);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, p, [p, timedOut] {
        *timedOut = true;
        p->kill();
    });
    // Called once: when the locker ends, or when it could not start.
    auto ended = [this, p, then](int status) {
        // Clears process_ only when it still points at this process.
        if (process_ == p) process_ = nullptr;
        const QByteArray out = p->readAllStandardOutput();
        p->disconnect(this);
        p->deleteLater();
        then(status, out);
    };
    connect(p, &QProcess::finished, this, [ended, timedOut](int code, QProcess::ExitStatus how) {
        ended(how == QProcess::NormalExit && !*timedOut ? code : -1);
    });
    connect(p, &QProcess::errorOccurred, this, [ended](QProcess::ProcessError e) {
        // Only a failed start ends without emitting finished; for other errors, finished reports
        // the outcome.
        if (e == QProcess::FailedToStart) ended(-1);
    });
    timer->start(lockerTimeoutMs);
    p->start(program, args);
}
