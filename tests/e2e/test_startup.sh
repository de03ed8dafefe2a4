#!/bin/bash
# The real launcher on a fresh program folder: it creates its top list with
# the three default entries (CR LF line ends), shows "Brennomix Launcher",
# and stays resident when its window is closed. Without a notification
# area (openbox alone, weston) the launcher says so once, when it hides for
# the first time. Started again it shows itself. The window is as wide as
# the launcher's window is (4650 twips, 310 pixels at the 96 dots per inch
# of every test desktop), so every control of it shows.
. "$(dirname "$0")/lib.sh"
e2e_setup

e2e_start_launcher
e2e_dismiss_message 15
win=$(e2e_wait_window "Brennomix Launcher")
e2e_screenshot shown "$win"
wide() {
    read -r _ _ w _ <<<"$(e2e_frame_geometry "$win")"
    [ "$w" -ge 310 ]
}
e2e_wait 5 wide || e2e_fail "the window is cut: $(e2e_frame_geometry "$win")"

expected=$(printf 'notepad\tnotepad.exe\r\nCalc\tcalc.exe\r\nInternet Explorer\tIExplore.exe\r\n' | od -c)
actual=$(od -c <"$BRENNOMIX_HOME/Brennomix.ini")
[ "$expected" = "$actual" ] || e2e_fail "Brennomix.ini holds: $actual"

e2e_close_window "$win"
e2e_has_tray || e2e_dismiss_message 10
e2e_wait_no_window "Brennomix Launcher"
kill -0 "$E2E_LAUNCHER" 2>/dev/null || e2e_fail "the launcher ended when its window was closed"

e2e_run_launcher || e2e_fail "the second copy failed"
e2e_wait_window "Brennomix Launcher" >/dev/null
e2e_pass
