#include "platform/linux/desktopsession.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QStringList>

namespace desktopsession {

bool statusNotifierHost() {
    // The very question Qt asks before it makes the icon an item: asking
    // the same keeps the menu where Qt shows the icon.
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher))
        return false;
    QDBusInterface w(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
    return w.isValid() && w.property("IsStatusNotifierHostRegistered").toBool();
}

bool wayland() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
}

QString currentDesktop() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower();
}

bool desktopIs(const QString& name) {
    return currentDesktop().split(u':').contains(name);
}

}  // namespace desktopsession
