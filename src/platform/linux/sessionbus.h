#pragma once

// Qt asks for the session bus as soon as the tray icon is made, to look for
// a notification-area host that speaks D-Bus. When the environment names no
// bus, the D-Bus library starts one through dbus-launch, and that bus stays
// behind when the launcher ends. Where a bus does run, the tray keeps using
// it.
namespace sessionbus {

// When no session bus runs (none named in the environment, no user bus
// listening at $XDG_RUNTIME_DIR/bus, none that dbus-launch registered with
// the X display), settles Qt's one connection to it now, as a failed one,
// so that nothing starts a bus later in the run. The environment that
// programs started later inherit stays as it was. Needs the application
// object.
void keepFromStarting();

}  // namespace sessionbus
