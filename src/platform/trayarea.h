#pragma once

#include <QIcon>
#include <QString>

// The notification area and the launcher's icon in it.
class TrayArea {
public:
    virtual ~TrayArea() = default;

    virtual bool trayAvailable() = 0;
    virtual void trayAdd(const QIcon& icon, const QString& tooltip) = 0;
    virtual void trayModify(const QIcon& icon, const QString& tooltip) = 0;
    virtual void trayRemove() = 0;
};
