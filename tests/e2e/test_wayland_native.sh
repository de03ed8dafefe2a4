#!/bin/bash
# Natively on a Wayland compositor (Qt's Wayland plugin, which the setup
# installs): the first start shows the whole window; a second copy started
# by a desktop shortcut, with the activation token the desktop gave it,
# hands its word to the running copy, which opens the list; "/quit" ends
# it. The window is read from the compositor's scene graph: xdotool does
# not reach a Wayland-native window. (weston 10 offers no xdg-activation,
# so what the compositor does with the token is not seen here.)
. "$(dirname "$0")/lib.sh"
e2e_setup
printf 'one\tone.exe\r\ntools\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'hammer\thammer.exe\r\n' >"$BRENNOMIX_HOME/mtools.ini"

QT_QPA_PLATFORM=wayland e2e_start_launcher
e2e_wait 15 e2e_wayland_window "Brennomix Launcher" ||
    e2e_fail "no Wayland window: $(cat "$E2E_LAUNCHER_LOG")"
read -r x1 _ x2 _ <<<"$(e2e_wayland_window "Brennomix Launcher")"
# 4650 twips at 96 dots per inch.
[ $((x2 - x1)) -ge 310 ] || e2e_fail "the window is cut: $(e2e_wayland_window "Brennomix Launcher")"

XDG_ACTIVATION_TOKEN=token-of-the-shortcut QT_QPA_PLATFORM=wayland e2e_run_launcher mtools ||
    e2e_fail "the second copy failed: $(cat "$E2E_TMP/second.log")"
e2e_wait 10 e2e_wayland_window "Brennomix tools" || e2e_fail "the list was not opened"
QT_QPA_PLATFORM=wayland e2e_run_launcher /quit || e2e_fail "the second copy failed"
e2e_wait_exit "$E2E_LAUNCHER" 10
e2e_pass
