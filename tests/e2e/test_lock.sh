#!/bin/bash
# "/lock" locks the session with the lockers the desktop has, judged by
# what they did. logind takes a lock request whether or not a screen
# locker answers it, so its session's LockedHint tells; the other lockers
# tell by their exit status. A lock that did not happen is always said.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray
printf 'one\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Desktop;My Documents;Start Menu\r\nHotkey=K\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"
# Stand-ins: logind (LockedHint kept in a file; a screen locker that
# listens to it sets it when asked to lock), Xfce's xflock4 and the
# freedesktop locker, each recording its call and exiting with the status
# the test sets. The running launcher starts them, so they take their
# orders from files.
stubs="$E2E_TMP/bin"
mkdir -p "$stubs"
record="$E2E_TMP/lock.calls"
hint="$E2E_TMP/locked-hint"
cat >"$stubs/loginctl" <<EOS
#!/bin/sh
echo "loginctl \$1" >>"$record"
[ -e "$E2E_TMP/no-logind" ] && exit 1
case \$1 in
show-session) cat "$hint" ;;
lock-session) [ -e "$E2E_TMP/locker-listens" ] && echo yes >"$hint" ;;
esac
exit 0
EOS
for locker in xflock4 xdg-screensaver; do
    printf '#!/bin/sh\necho %s >>"%s"\n[ -e "%s/%s-locks" ]\n' "$locker" "$record" "$E2E_TMP" \
        "$locker" >"$stubs/$locker"
done
chmod +x "$stubs"/*
export PATH="$stubs:$PATH"

lock_and_expect() {
    echo no >"$hint"
    : >"$record"
    e2e_run_launcher /lock || e2e_fail "the second copy failed"
    if [ "$1" = message ]; then
        e2e_expect_message "The session could not be locked." 20
    else
        e2e_wait 10 grep -q "$1" "$record" || e2e_fail "$2: no $1 in: $(cat "$record")"
        sleep 1
        e2e_has_window "Brennomix" && e2e_fail "$2: a message after a lock that worked"
    fi
}

e2e_start_launcher
e2e_wait_window "Brennomix Launcher" 15 >/dev/null

# A screen locker answers logind: locked, nothing said, nothing else run.
touch "$E2E_TMP/locker-listens"
lock_and_expect "loginctl lock-session" "logind"
grep -q xflock4 "$record" && e2e_fail "locked by logind, yet xflock4 ran: $(cat "$record")"
# Xfce without a screen locker: logind asked in vain, xflock4 exits 1, the
# freedesktop locker too: the user is told.
rm "$E2E_TMP/locker-listens"
lock_and_expect message "no screen locker"
grep -q "loginctl lock-session" "$record" && grep -q xflock4 "$record" ||
    e2e_fail "not every locker was tried: $(cat "$record")"
# Without logind, Xfce's locker that works.
touch "$E2E_TMP/no-logind" "$E2E_TMP/xflock4-locks"
lock_and_expect xflock4 "xflock4"
e2e_pass
