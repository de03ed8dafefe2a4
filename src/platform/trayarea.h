#pragma once

#include <QIcon>
#include <QString>

class QMenu;

// The notification area and the launcher's icon in it.
class TrayArea {
public:
    virtual ~TrayArea() = default;

    virtual bool trayAvailable() = 0;
    // `menu` is the icon's menu for a notification area that shows menus
    // itself (a StatusNotifierItem host); one that reports clicks instead
    // reports the context request as trayMouseUp(2).
    virtual void trayAdd(const QIcon& icon, const QString& tooltip, QMenu* menu) = 0;
    virtual void trayModify(const QIcon& icon, const QString& tooltip) = 0;
    virtual void trayRemove() = 0;
};
