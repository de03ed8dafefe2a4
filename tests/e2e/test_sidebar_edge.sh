#!/bin/bash
# The sidebar keeps to the screen's edge under openbox and under xfwm4: the
# top strip lies at y = 0 over a top panel, not under it or pushed below
# it, and stays there once it was used. With auto show/hide on, a pointer
# pushed against the edge onto the strip and resting there brings the
# window up, also on the very pixel where it last left the strip.
. "$(dirname "$0")/lib.sh"
e2e_setup
printf 'one\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Desktop\r\nHotkey=\r\nWindow2mouse=0\r\nHover select=0\r\nHide when recalled=0\r\nUse page up/down as arrows=0\r\nSideBar=1\r\nAuto Show/Hide=1\r\nQuickSearch=0\r\nEditor=\r\n' \
    >"$BRENNOMIX_HOME/Brennomix.cfg"

# A panel along the top edge, 26 pixels high, kept free by the work area.
# It covers the right end of the top strip.
top_panel() {
    "$TOPPANEL" 200 26 >"$E2E_TMP/panel.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    panel_kept_free() { [ "$(e2e_work_area | cut -d' ' -f2)" = 26 ]; }
    e2e_wait 10 panel_kept_free ||
        e2e_fail "no top panel: work area $(e2e_work_area); $(cat "$E2E_TMP/panel.log")"
}

strip() { xdotool search --onlyvisible --name '^Brennomix sidebar$' 2>/dev/null | head -n 1; }
# The top strip on the screen's top edge, 300 twips (20 pixels) in from the
# left, and drawn over the panel where the two meet.
on_top_edge() {
    local bar x y w h
    bar=$(strip)
    [ -n "$bar" ] || return 1
    read -r x y w h <<<"$(e2e_frame_geometry "$bar")"
    [ "$x" -eq 20 ] && [ "$y" -eq 0 ] && [ "$h" -le 4 ] || return 1
    [ "$(timeout 10 "$INKCONTRAST" $((x + w - 10)) 1 1 1 | head -n 1)" = "list #000000" ]
}
shown() { e2e_has_window "Brennomix Launcher"; }
hidden() { ! shown; }

# $1 names the window manager running.
edges() {
    e2e_start_launcher
    e2e_wait_window "Brennomix Launcher" 15 >/dev/null
    e2e_wait 10 on_top_edge ||
        e2e_fail "$1: the strip is at $(e2e_frame_geometry "$(strip)"), work area $(e2e_work_area)"
    # A click hides the window (and with auto show/hide on, one that shows
    # it lasts until the pointer is found off the window).
    xdotool mousemove 600 1 click 1
    e2e_wait 10 hidden || e2e_fail "$1: a click on the strip left the window shown"
    xdotool mousemove 300 500
    # A touch that does not stay shows nothing...
    xdotool mousemove 600 0 sleep 0.1 mousemove 300 500
    sleep 1.5
    hidden || e2e_fail "$1: a pointer crossing the strip showed the window"
    # ...while pushed back onto that very pixel and resting there, the
    # window comes; it hides again when the pointer leaves it.
    xdotool mousemove 600 0
    e2e_wait 10 shown || e2e_fail "$1: the pointer resting on the strip did not show the window"
    xdotool mousemove 300 500
    e2e_wait 10 hidden || e2e_fail "$1: the window did not hide when the pointer left it"
    xdotool mousemove 600 0
    e2e_wait 10 shown || e2e_fail "$1: the pointer back on the strip did not show the window"
    e2e_wait 5 on_top_edge ||
        e2e_fail "$1: after use the strip is at $(e2e_frame_geometry "$(strip)")"
    e2e_screenshot "$1" "$(strip)"
    e2e_run_launcher /quit || e2e_fail "/quit was not handed over"
    e2e_wait_exit "$E2E_LAUNCHER" 10
}

# The tray, for the launcher to hide in.
e2e_start_tray
top_panel
edges openbox
e2e_start_xfwm4
edges xfwm4
e2e_pass
