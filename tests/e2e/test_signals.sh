#!/bin/bash
# SIGTERM (the session ending), SIGINT (Ctrl+C in the terminal) and SIGHUP
# (the terminal closed) end the launcher the way "/quit" does: it leaves
# the tray, a changed list is asked about first and saved on Yes, and the
# link's socket and lock go with the program.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/instance.sh"
e2e_setup
write_top_and_tools

for sig in TERM INT HUP; do
    start_first_copy
    kill -s "$sig" "$E2E_LAUNCHER"
    e2e_wait_exit "$E2E_LAUNCHER" 10
    [ -z "$(link_socket)" ] || e2e_fail "SIG$sig left the socket behind"
    [ -z "$(link_lock)" ] || e2e_fail "SIG$sig left the lock behind"
done

start_first_copy
win=$(e2e_window "Brennomix Launcher")
# The first entry moves down: the list is changed, not saved.
e2e_keys "$win" Down Up ctrl+Down
e2e_settle "$win"
kill -s TERM "$E2E_LAUNCHER"
e2e_wait 10 e2e_has_window Brennomix || e2e_fail "no question about the changed list"
e2e_process_gone "$E2E_LAUNCHER" && e2e_fail "the launcher ended without asking"
e2e_dismiss_message
e2e_wait_exit "$E2E_LAUNCHER" 10
[ "$(head -c 4 "$BRENNOMIX_HOME/Brennomix.ini")" = "Calc" ] ||
    e2e_fail "the changed list was not saved: $(cat -A "$BRENNOMIX_HOME/Brennomix.ini")"
[ -z "$(link_socket)$(link_lock)" ] || e2e_fail "the socket or the lock outlived the launcher"
e2e_pass
