#include "platform/linux/sessionbus.h"

#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>

#include <cstdlib>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace sessionbus {

namespace {

// The machine's id as the D-Bus library reads it.
QByteArray machineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray id = f.readLine(64).trimmed();
            if (!id.isEmpty()) return id;
        }
    }
    return QByteArray();
}

// dbus-launch registers the bus it starts for a display as the owner of a
// selection named after the user and the machine, and hands that bus to
// whoever asks next.
bool displayHasBus() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const passwd* user = ::getpwuid(::getuid());
    const QByteArray id = machineId();
    if (!c || !user || id.isEmpty()) return false;
    const QByteArray name = "_DBUS_SESSION_BUS_SELECTION_" + QByteArray(user->pw_name) + '_' + id;
    // An atom nobody has made yet has no owner either.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (selection == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

// The D-Bus library finds a running session bus without starting one: the
// environment names it, the user's bus listens where the library looks
// for it, or dbus-launch hands over the one it registered.
bool running() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray bus = runtime + "/bus";
    struct stat st {};
    if (!runtime.isEmpty() && ::lstat(bus.constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
        st.st_uid == ::getuid())
        return true;
    return displayHasBus();
}

}  // namespace

void keepFromStarting() {
    if (running()) return;
    // No transport serves this address, so the library fails at once rather
    // than start a bus; Qt keeps the failed connection for the whole run.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QDBusConnection::sessionBus();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace sessionbus
