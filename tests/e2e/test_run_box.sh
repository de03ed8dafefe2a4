#!/bin/bash
# The run box (Ctrl+backquote) runs what was typed when Enter is pressed,
# even while its completion list is open; only a completion picked with the
# arrows takes the typed text's place, and the next Enter runs that.
. "$(dirname "$0")/lib.sh"
e2e_setup
# With a tray, hiding the window says nothing that would take the keys.
e2e_start_tray

e2e_marking_program brxmark
e2e_marking_program brxmarker
export PATH="$E2E_APPS:$PATH"
printf 'top\ttop.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Desktop\r\nHotkey=K\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"

# The completion list is a window of its own, placed by the launcher itself
# (override-redirect), wider than the tray icon.
completions_shown() {
    for w in $(xdotool search --onlyvisible --classname brennomix 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        read -r _ _ width _ <<<"$(e2e_frame_geometry "$w")"
        [ "$width" -gt 64 ] && return 0
    done
    return 1
}
completions_gone() { ! completions_shown; }
marks_are() { [ "$(tr '\n' ' ' <"$E2E_MARKS" 2>/dev/null)" = "$1" ]; }

# Opens the run box in window $1 and types $2 until its completions show.
type_in_run_box() {
    e2e_keys "$1" ctrl+grave
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 40 "$2"
    e2e_wait 10 completions_shown || e2e_fail "no completions for '$2'"
}

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
e2e_wait_tray_icon >/dev/null
e2e_settle "$win"
type_in_run_box "$win" brxmark
xdotool key Return
e2e_wait 10 marks_are "brxmark " || e2e_fail "Enter did not run the typed text: $(cat "$E2E_MARKS" 2>&1)"
e2e_wait_no_window "Brennomix Launcher"

# Up goes into the list at its last completion: Enter takes it, Enter runs it.
e2e_run_launcher || e2e_fail "the recall failed"
win=$(e2e_wait_window "Brennomix Launcher")
type_in_run_box "$win" brxmark
xdotool key Up Return
e2e_wait 10 completions_gone || e2e_fail "the completion list stayed"
xdotool key Return
e2e_wait 10 marks_are "brxmark brxmarker " || e2e_fail "the picked completion did not run: $(cat "$E2E_MARKS")"
e2e_wait_no_window "Brennomix Launcher"
e2e_pass
