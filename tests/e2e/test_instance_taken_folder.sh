#!/bin/bash
# Without a runtime folder (su, ssh, cron), another user who made the
# launcher's folder in the temporary folder first does not split the
# launcher into copies that never meet: the link moves to a folder of the
# user's own, later copies hand their words over and "/quit" ends the one
# copy. Where no folder of the user's own can be had, the launcher says so.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/instance.sh"
e2e_setup
write_top_and_tools

unset XDG_RUNTIME_DIR
chmod 711 "$E2E_TMP"
# (A home folder whose name is not UTF-8, where the link must meet too.)
export HOME="$E2E_TMP/us"$'\xff'"er"
mkdir -p "$HOME"
export TMPDIR="$E2E_TMP/tmp"
mkdir -p "$TMPDIR"
chmod 1777 "$TMPDIR"
# Another user's folder under the name the launcher would take.
install -d -o 65534 -g 65534 -m 777 "$TMPDIR/brennomix-$(id -u)"

e2e_start_launcher
wait_window "Brennomix Launcher" 30
e2e_has_window Brennomix && e2e_fail "a message at a start where the link has a place"
e2e_wait 30 sh -c 'ls "$HOME"/.cache/brennomix-link/brennomix-*.socket' ||
    e2e_fail "the first copy does not listen in a folder of the user's own"
[ "$(stat -c '%a %u' "$HOME/.cache/brennomix-link")" = "700 $(id -u)" ] ||
    e2e_fail "the link's folder is not the user's alone"
[ -z "$(ls -A "$TMPDIR/brennomix-$(id -u)")" ] || e2e_fail "the link used the other user's folder"

e2e_run_launcher mtools || e2e_fail "the second copy with 'mtools' failed"
wait_window "Brennomix tools" 10
[ "$(launcher_windows)" -eq 1 ] || e2e_fail "the second copy ran on its own"

e2e_run_launcher /quit || e2e_fail "the second copy with '/quit' failed"
e2e_wait_exit "$E2E_LAUNCHER" 10
sleep 0.5
[ "$(launcher_windows)" -eq 0 ] || e2e_fail "'/quit' left a launcher window"
[ -z "$(ls "$HOME"/.cache/brennomix-link/)" ] || e2e_fail "the socket or the lock outlived the copy"

# The user's own folder is taken too: the copy runs on its own and says so.
rmdir "$HOME/.cache/brennomix-link"
install -d -o 65534 -g 65534 -m 777 "$HOME/.cache/brennomix-link"
e2e_start_launcher
e2e_dismiss_message 30
wait_window "Brennomix Launcher" 10
grep -q "runs on its own" "$E2E_LAUNCHER_LOG" || e2e_fail "nothing said on standard error"
e2e_pass
