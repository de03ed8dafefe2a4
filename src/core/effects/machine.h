#pragma once

#include <QDateTime>
#include <QString>

// This process and the machine it runs on: its priority, the system's
// family, the clock and the bell.
class Machine {
public:
    virtual ~Machine() = default;

    // Best effort; a refusal is ignored.
    virtual void raisePriority() = 0;
    // "98", "xp" or "Failed": the family of the running system.
    virtual QString osFamily() = 0;
    // Milliseconds since the system started.
    virtual qint64 uptimeMs() = 0;
    // The local date and time now.
    virtual QDateTime currentDateTime() = 0;
    virtual void beep() = 0;
};
