#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/linux/sessionbus.h"

// Without a bus, Qt's connection is settled as a failed one, and programs
// the launcher starts later still find no address of its making.
TEST(SessionBus, WithoutABusNoneIsStartedAndTheEnvironmentStays) {
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    sessionbus::keepFromStarting();
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    if (!oldAddress.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
}
