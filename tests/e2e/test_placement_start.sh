#!/bin/bash
# Where the window first shows and where it comes back: every start puts the
# same window in the work area's bottom-right corner, also when a message
# about the hotkey ran the event loop before start-up ended; "Window under
# mouse" centres that window on the pointer; and a long sublist opened and
# left by "/51" leaves no full-height window behind for the next recall.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray

e2e_marking_program mark
printf 'a\t%s\r\nb\tb.exe\r\nc\tc.exe\r\nd\td.exe\r\nLong\r\n' "$E2E_APPS/mark" >"$BRENNOMIX_HOME/Brennomix.ini"
for i in $(seq 1 60); do printf 'e%s\t%s\r\n' "$i" "$E2E_APPS/mark"; done >"$BRENNOMIX_HOME/mLong.ini"
config() { printf 'Desktop\r\nHotkey=K\r\nWindow2mouse=%s\r\n' "$1" >"$BRENNOMIX_HOME/Brennomix.cfg"; }

geometry_is() { [ "$(e2e_frame_geometry "$win")" = "$1" ]; }
in_corner() {
    read -r x y w h <<<"$(e2e_frame_geometry "$win")"
    read -r wx wy ww wh <<<"$(e2e_work_area)"
    [ $((x + w)) = $((wx + ww)) ] && [ $((y + h)) = $((wy + wh)) ]
}
stop_launcher() {
    kill "$E2E_LAUNCHER"
    e2e_wait_exit "$E2E_LAUNCHER"
}

config 0
e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
e2e_wait_tray_icon >/dev/null
e2e_wait 10 in_corner || e2e_fail "the window is not in the corner: $(e2e_frame_geometry "$win")"
start=$(e2e_frame_geometry "$win")
e2e_log "a start shows $start"
stop_launcher

# The message that the hotkey is taken runs the event loop during start-up.
"$GRABKEY" k >"$E2E_TMP/grabkey.out" 2>&1 &
grabber=$!
E2E_PIDS="$E2E_PIDS $grabber"
e2e_wait 10 grep -q '^grabbed$' "$E2E_TMP/grabkey.out" || e2e_fail "grabkey: $(cat "$E2E_TMP/grabkey.out")"
e2e_start_launcher
e2e_dismiss_message 15
win=$(e2e_wait_window "Brennomix Launcher")
e2e_wait 10 geometry_is "$start" ||
    e2e_fail "after the message the window shows $(e2e_frame_geometry "$win"), not $start"
stop_launcher
kill "$grabber"

# Under the mouse: the same window, centred on the pointer.
config 1
xdotool mousemove 600 500
e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
under_pointer() {
    read -r x y w h <<<"$(e2e_frame_geometry "$win")"
    read -r _ _ sw sh <<<"$start"
    [ "$w" = "$sw" ] && [ "$h" = "$sh" ] && [ $((x + w / 2 - 600)) -le 1 ] && [ $((600 - x - w / 2)) -le 1 ] &&
        [ $((y + h / 2 - 500)) -le 1 ] && [ $((500 - y - h / 2)) -le 1 ]
}
e2e_wait 10 under_pointer || e2e_fail "the window is not centred on the pointer: $(e2e_frame_geometry "$win")"
stop_launcher

# "/51" opens the long sublist (a full-height window), runs its first entry
# and hides; every recall after it shows the top list's window again.
config 0
e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
e2e_wait 10 geometry_is "$start" || e2e_fail "the window shows $(e2e_frame_geometry "$win")"
for round in 1 2 3 4; do
    ran=$(cat "$E2E_MARKS" 2>/dev/null | wc -l)
    e2e_run_launcher /51 || e2e_fail "/51 was not relayed"
    e2e_wait 10 sh -c "[ \$(wc -l <'$E2E_MARKS') -gt $ran ]" || e2e_fail "/51 ran nothing"
    e2e_wait_no_window "Brennomix Launcher"
    e2e_run_launcher || e2e_fail "the recall was not relayed"
    win=$(e2e_wait_window "Brennomix Launcher")
    e2e_wait 10 geometry_is "$start" ||
        e2e_fail "recall $round after /51 shows $(e2e_frame_geometry "$win"), not $start"
    e2e_keys "$win" Escape
    e2e_wait_no_window "Brennomix Launcher"
done
e2e_pass
