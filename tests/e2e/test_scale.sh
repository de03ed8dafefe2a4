#!/bin/bash
# Under a scale factor the window keeps its size in logical pixels: at
# QT_SCALE_FACTOR=2 it is twice as many screen pixels wide as at 1, and
# placed in the work area's corner it meets the corner, its frame counted
# in the screen's pixels: at most one pixel short where the frame is an odd
# number of pixels wide, never past it. Under openbox and under xfwm4,
# whose frames differ.
. "$(dirname "$0")/lib.sh"
e2e_setup
printf 'one\tone.exe\r\ntwo\ttwo.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
# The work area as the window manager has it now: it is set a moment after
# the window manager starts.
area() { read -r WX WY WW WH <<<"$(e2e_work_area)" && [ -n "$WH" ]; }

# True when window $1 is $2 pixels wide, give or take one.
wide() {
    read -r _ _ w _ <<<"$(e2e_frame_geometry "$1")" || return 1
    [ $((w - $2)) -le 1 ] && [ $(($2 - w)) -le 1 ]
}
# The window's bottom-right corner on the work area's, or $2 pixels short.
cornered() {
    area || return 1
    read -r x y w h <<<"$(e2e_frame_geometry "$1")" || return 1
    local right=$((WX + WW - x - w)) bottom=$((WY + WH - y - h))
    [ "$right" -ge 0 ] && [ "$right" -le "$2" ] && [ "$bottom" -ge 0 ] && [ "$bottom" -le "$2" ]
}

# $1 names the window manager running.
scales() {
    e2e_start_launcher
    win=$(e2e_wait_window "Brennomix Launcher" 15)
    e2e_wait 10 cornered "$win" 0 ||
        e2e_fail "$1: at scale 1 the window is at $(e2e_frame_geometry "$win"), work area $(e2e_work_area)"
    read -r _ _ w1 h1 <<<"$(e2e_frame_geometry "$win")"
    e2e_run_launcher /quit || e2e_fail "/quit was not handed over"
    e2e_wait_exit "$E2E_LAUNCHER" 10

    QT_SCALE_FACTOR=2 e2e_start_launcher
    win=$(e2e_wait_window "Brennomix Launcher" 15)
    e2e_wait 10 wide "$win" $((2 * w1)) ||
        e2e_fail "$1: at scale 2 the window is $(e2e_frame_geometry "$win"), at scale 1 ${w1}x$h1"
    e2e_wait 10 cornered "$win" 1 ||
        e2e_fail "$1: at scale 2 the window is at $(e2e_frame_geometry "$win"), work area $(e2e_work_area)"
    e2e_log "$1: ${w1}x$h1 at scale 1, $(e2e_frame_geometry "$win") at scale 2"
    e2e_screenshot "scale2-$1" "$win"
    QT_SCALE_FACTOR=2 e2e_run_launcher /quit || e2e_fail "/quit was not handed over"
    e2e_wait_exit "$E2E_LAUNCHER" 10
}

scales openbox
e2e_start_xfwm4
scales xfwm4
e2e_pass
