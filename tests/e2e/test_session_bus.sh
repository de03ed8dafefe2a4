#!/bin/bash
# With no session bus the launcher starts none: a bus dbus-launch starts for
# it would outlive it. Where a bus runs that the environment does not name,
# the user's bus at $XDG_RUNTIME_DIR/bus or one dbus-launch registered with
# the display, the launcher still connects to it, as a tray host that
# speaks D-Bus needs.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray
unset DBUS_SESSION_BUS_ADDRESS
command -v dbus-launch >/dev/null || e2e_fail "dbus-launch (dbus-x11) is not installed"
printf 'One\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"

# The D-Bus programs running for this test (they inherit its HOME).
buses() {
    for p in $(pgrep -x dbus-launch) $(pgrep -x dbus-daemon); do
        { tr '\0' '\n' <"/proc/$p/environ"; } 2>/dev/null | grep -qxF "HOME=$HOME" && echo "$p"
    done
}
# True when the launcher holds a connection to the bus at $1.
connected() {
    local name pid
    for name in $(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        pid=$(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }')
        [ "$pid" = "$E2E_LAUNCHER" ] && return 0
    done
    return 1
}
run_launcher() {
    e2e_start_launcher
    e2e_wait_window "Brennomix Launcher" 15 >/dev/null
    e2e_wait_tray_icon 15 >/dev/null
}
quit_launcher() {
    e2e_run_launcher /quit || e2e_fail "the second copy failed"
    e2e_wait_exit "$E2E_LAUNCHER" 10
}

# No bus: the tray icon shows, and no bus was started or registered.
run_launcher
started=$(buses)
E2E_PIDS="$E2E_PIDS $started"
[ -z "$started" ] || e2e_fail "a session bus was started: $(ps -o pid,args -p "$(echo $started | tr ' ' ,)")"
[ ! -e "$HOME/.dbus" ] || e2e_fail "a session bus was registered: $(ls -R "$HOME/.dbus")"
quit_launcher

# The user's bus, found where the D-Bus library looks for it.
dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --nofork --nopidfile \
    >"$E2E_TMP/userbus.log" 2>&1 &
userbus=$!
E2E_PIDS="$E2E_PIDS $userbus"
e2e_wait 10 test -S "$XDG_RUNTIME_DIR/bus" || e2e_fail "the user's bus did not start: $(cat "$E2E_TMP/userbus.log")"
run_launcher
e2e_wait 10 connected "unix:path=$XDG_RUNTIME_DIR/bus" || e2e_fail "the launcher did not use the user's bus"
quit_launcher
kill "$userbus"
e2e_wait_exit "$userbus" 10
rm -f "$XDG_RUNTIME_DIR/bus"

# A bus dbus-launch started for this display earlier, for another program.
id=$(cat /var/lib/dbus/machine-id 2>/dev/null || cat /etc/machine-id)
eval "$(dbus-launch --autolaunch="$id" --sh-syntax)"
display_bus=$DBUS_SESSION_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
E2E_PIDS="$E2E_PIDS $(buses)"
[ -n "$display_bus" ] || e2e_fail "dbus-launch started no bus"
run_launcher
e2e_wait 10 connected "$display_bus" || e2e_fail "the launcher did not use the display's bus"
quit_launcher
e2e_pass
