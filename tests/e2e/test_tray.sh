#!/bin/bash
# The tray icon: a left click hides the shown window (the list stays), the
# next one shows it again; a right click opens the desktop menu (drawn by
# the panel where the notification area shows icon menus itself). Closing
# the window while resident leaves the program running with the top list
# loaded again, and "/quit" from a second copy ends it while hidden. A
# desktop without a notification area is told of when the window first
# hides, and a second copy brings the window back.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray
printf 'top\ttop.exe\r\ntools\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'hammer\thammer.exe\r\n' >"$BRENNOMIX_HOME/mtools.ini"

e2e_start_launcher mtools
win=$(e2e_wait_window "Brennomix tools" 15)

if ! e2e_has_tray; then
    e2e_close_window "$win"
    e2e_expect_message "no notification area"
    e2e_wait_no_window "Brennomix tools"
    kill -0 "$E2E_LAUNCHER" 2>/dev/null || e2e_fail "the launcher ended when its window was closed"
    e2e_run_launcher || e2e_fail "the second copy failed"
    e2e_wait_window "Brennomix Launcher" >/dev/null
    e2e_run_launcher /quit || e2e_fail "the second copy failed"
    e2e_wait_exit "$E2E_LAUNCHER" 10
    e2e_pass
fi

icon=$(e2e_wait_tray_icon)
e2e_screenshot tray

# The icon can show before the host takes clicks on it: the first click is
# repeated until the window hides.
hide_by_click() {
    e2e_click_tray_icon "$icon" 1
    e2e_wait 2 sh -c "! xdotool search --onlyvisible --name '^Brennomix tools\$'"
}
e2e_wait 10 hide_by_click || e2e_fail "a left click on the icon did not hide the window"
e2e_click_tray_icon "$icon" 1
win=$(e2e_wait_window "Brennomix tools")
e2e_wait_active "$win"
# Where the icon is a StatusNotifierItem, a middle click (the item's
# secondary activation) toggles the window too.
if [ "$E2E_DESKTOP" = xfce ]; then
    e2e_click_tray_icon "$icon" 2
    e2e_wait_no_window "Brennomix tools"
    e2e_click_tray_icon "$icon" 2
    win=$(e2e_wait_window "Brennomix tools")
fi

# Right click: the desktop menu opens at the pointer; a click elsewhere
# closes it (once the menu has taken the pointer, so it is repeated).
before=$(e2e_tray_menus)
menu_open() { [ "$(e2e_tray_menus)" -gt "$before" ]; }
e2e_click_tray_icon "$icon" 3
e2e_wait 5 menu_open || e2e_fail "no desktop menu"
e2e_screenshot menu
click_desktop_until_closed() {
    xdotool mousemove 400 300 click 1
    sleep 0.2
    ! menu_open
}
e2e_wait 10 click_desktop_until_closed || e2e_fail "the desktop menu stayed open"

# Closing while resident: hidden, the top list loaded again, still running.
e2e_close_window "$win"
e2e_wait_no_window "Brennomix tools"
e2e_wait 5 sh -c 'xdotool search --name "^Brennomix Launcher\$"' || e2e_fail "top list not loaded again"
kill -0 "$E2E_LAUNCHER" 2>/dev/null || e2e_fail "the launcher ended when its window was closed"
e2e_click_tray_icon "$icon" 1
win=$(e2e_wait_window "Brennomix Launcher")
e2e_screenshot shown "$win"

e2e_close_window "$win"
e2e_wait_no_window "Brennomix Launcher"
e2e_run_launcher /quit || e2e_fail "the second copy failed"
e2e_wait_exit "$E2E_LAUNCHER" 10
e2e_pass
