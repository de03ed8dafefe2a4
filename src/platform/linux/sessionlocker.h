#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QProcess;

// Locks the session with whatever locker the desktop has, one after the
// other until one has locked it, and tells the result. A locker is judged
// by what it did, not by being there: logind's lock request is answered
// whether or not anything locks, so for it the session's LockedHint (set
// by the screen locker once the screen is locked) is the judge; the other
// lockers are judged by their exit status.
//
// Runs on the event loop: nothing waits for a locker, and the window stays
// responsive meanwhile.
class SessionLocker : public QObject {
    Q_OBJECT

public:
    // `searchPath`: the folders the lockers are looked for in; empty for
    // PATH.
    explicit SessionLocker(QStringList searchPath = {}, QObject* parent = nullptr);
    ~SessionLocker() override;

    // Starts a lock; `done` is called once with true when the session is
    // locked. A lock asked for while one is under way joins it.
    void lock(std::function<void(bool locked)> done);

    // How long one locker may take, and how long the screen locker may
    // take to say the session is locked after logind asked it.
    int lockerTimeoutMs = 10000;
    int lockedHintWaitMs = 5000;
    int lockedHintPollMs = 250;

private:
    void next();
    void finish(bool locked);
    void checkLockedHint();
    // Runs `program` with `args`; `then` gets its exit status (-1 when it
    // could not start, crashed or timed out) and its standard output.
    void run(const QString& program, const QStringList& args,
             std::function<void(int status, const QByteArray& out)> then);
    QString find(const QString& name) const;

    QStringList searchPath_;
    std::vector<std::function<void(bool)>> waiting_;
    int step_ = -1;
    QString session_;
    int hintPolls_ = 0;
    QProcess* process_ = nullptr;
};
