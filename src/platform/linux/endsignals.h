#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// The requests to end that reach a process as signals: SIGTERM (the session
// ends, a user's kill), SIGINT (Ctrl+C in the terminal it was started from)
// and SIGHUP (that terminal closed). Instead of ending at once, losing a
// changed list and leaving the link's socket and lock behind, each becomes
// `received` on the thread that made this object, where the program ends
// the way it always does. One object at a time; the earlier handlers come
// back when it goes.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

signals:
    // One or more of the signals came since the last time.
    void received();

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    struct sigaction earlier_[3] = {};
};
