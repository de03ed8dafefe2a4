#pragma once

#include <QString>

// What kind of desktop session the launcher runs in, as far as it changes
// what the platform does: a Wayland session, a notification area that
// speaks StatusNotifierItem, which desktop it is.
namespace desktopsession {

// True when a StatusNotifierItem host is registered on the session bus.
// Qt shows the tray icon as such an item then, and the host draws the
// icon's menu itself.
bool statusNotifierHost();

// True in a Wayland session, whether this process runs on the compositor
// or on its Xwayland server: no X11 client sees the keyboard there, so a
// key grab of the X server only works while an X11 window has the focus.
bool wayland();

// The desktop as XDG_CURRENT_DESKTOP names it, in lower case, its names
// joined by ":" ("xfce", "kde", "ubuntu:gnome").
QString currentDesktop();

// True when the desktop names include `name` (lower case).
bool desktopIs(const QString& name);

}  // namespace desktopsession
