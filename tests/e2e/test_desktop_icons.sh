#!/bin/bash
# "Hide/Show Desktop Icons" hides the icons alone, the desktop's own way:
# Xfce's xfdesktop draws icons and wallpaper in one window, which stays
# shown while its icon setting goes to none and back. A desktop without
# icons the launcher can hide says so. "/showdesktop" hides the icons and
# the launcher's window with the others, but hidden, not minimised: the
# next call brings the window up again.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray
printf 'one\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Desktop\r\nHotkey=K\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"

icon_style() { xfconf-query -c xfce4-desktop -p /desktop-icons/style 2>/dev/null || echo unset; }
desktop_window() { xdotool search --onlyvisible --class xfdesktop 2>/dev/null | head -n 1; }
if [ "$E2E_DESKTOP" = xfce ]; then
    xfdesktop >"$E2E_TMP/xfdesktop.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    e2e_wait 20 sh -c "[ -n \"\$(xdotool search --onlyvisible --class xfdesktop)\" ]" ||
        e2e_fail "xfdesktop shows no desktop"
    before=$(icon_style)
fi

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)

# The desktop menu from the "Top" button (a right click), its first item
# by its access key. Repeated while the window is still settling.
desktop_menu_item() {
    xdotool mousemove --window "$win" 80 12 click 3
    e2e_wait 2 sh -c "[ \$(xdotool search --onlyvisible --classname brennomix | wc -l) -gt 1 ]" || return 1
    xdotool key "$1"
}
toggle_icons() { e2e_wait 10 desktop_menu_item h || e2e_fail "no desktop menu on the Top button"; }

if [ "$E2E_DESKTOP" = xfce ]; then
    toggle_icons
    e2e_wait 5 sh -c '[ "$(xfconf-query -c xfce4-desktop -p /desktop-icons/style)" = 0 ]' ||
        e2e_fail "the icons stayed: style $(icon_style)"
    [ -n "$(desktop_window)" ] || e2e_fail "the wallpaper went with the icons"
    e2e_screenshot hidden
    toggle_icons
    back=$before
    [ "$back" = unset ] && back=2
    e2e_wait 5 sh -c "[ \"\$(xfconf-query -c xfce4-desktop -p /desktop-icons/style)\" = $back ]" ||
        e2e_fail "the icons did not come back: style $(icon_style), before $before"
elif [ "$E2E_DESKTOP" = openbox ]; then
    toggle_icons
    e2e_screenshot no-icons "$(e2e_wait_window "Brennomix" 10)"
    e2e_expect_message "cannot hide the icons of this desktop"
fi

# "/showdesktop" while the window is shown: icons hidden (or said not to
# be), every window out of the way, the launcher's hidden.
e2e_run_launcher /showdesktop || e2e_fail "the second copy failed"
[ "$E2E_DESKTOP" = xfce ] || e2e_expect_message "cannot hide the icons of this desktop"
e2e_wait_no_window "Brennomix Launcher"
if [ "$E2E_DESKTOP" = xfce ]; then
    e2e_wait 5 sh -c '[ "$(xfconf-query -c xfce4-desktop -p /desktop-icons/style)" = 0 ]' ||
        e2e_fail "/showdesktop left the icons: style $(icon_style)"
    [ -n "$(desktop_window)" ] || e2e_fail "/showdesktop took the wallpaper"
fi
# Called again, it comes up in front: by its hotkey where the desktop lets
# it have one, else by a second copy.
if [ "$E2E_DESKTOP" = weston ]; then
    e2e_run_launcher || e2e_fail "the second copy failed"
else
    xdotool key super+k
fi
win=$(e2e_wait_window "Brennomix Launcher")
e2e_wait_active "$win"
e2e_pass
