#!/bin/bash
# Rebuilding the file-system index keeps the index saved before until the
# new one is whole: a launcher killed while it rebuilds leaves the old one
# readable, and a write that fails (the disk full) is said, keeping the old
# one and leaving no part-written file behind.
. "$(dirname "$0")/lib.sh"
e2e_setup
# (A tray, so that hiding the window asks nothing.)
e2e_start_tray

tree="$E2E_TMP/tree"
mkdir -p "$tree/a" "$tree/b"
seq -f "$tree/a/file%06g.txt" 1 30000 | xargs touch
seq -f "$tree/b/file%06g.txt" 1 30000 | xargs touch
printf 'top\ttop.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf '%s\r\nHotkey=\r\n' "$tree" >"$BRENNOMIX_HOME/Brennomix.cfg"
index="$BRENNOMIX_HOME/FsSearch.txt"
printf 'top\ttop.exe\r\nold\told\t/old/\r\n' >"$index"

# "&Refresh FS Search List" in the context menu's "&Edit".
refresh() {
    menu_open() { [ "$(xdotool search --onlyvisible --classname brennomix | wc -l)" -gt 1 ]; }
    open_menu() {
        e2e_keys "$win" F10
        e2e_wait 2 menu_open
    }
    e2e_wait 10 open_menu || e2e_fail "no context menu"
    xdotool key e r
}
old_index_kept() { cmp -s "$index" "$E2E_TMP/old-index"; }

whole_index() {
    [ "$(tr -d '\r' <"$index" | grep -c "	$tree/[ab]/\$")" = 60000 ]
}

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 20)
# While the index is rebuilt, the one saved before is there at every
# moment until the new one replaces it whole.
watch_index() {
    while [ ! -e "$E2E_TMP/stop" ]; do
        [ -f "$index" ] || { touch "$E2E_TMP/gone"; return; }
    done
}
watch_index &
watcher=$!
refresh
e2e_wait 60 e2e_has_window 'Brennomix \([0-9]* items found\.\)' || e2e_fail "the rebuild never ended"
touch "$E2E_TMP/stop"
wait "$watcher"
[ -e "$E2E_TMP/gone" ] && e2e_fail "no index while the new one was built"
whole_index || e2e_fail "the rebuilt index is not whole"

# Killed while it rebuilds, the launcher leaves a whole index behind.
cp "$index" "$E2E_TMP/old-index"
refresh
kill -9 "$E2E_LAUNCHER"
e2e_wait_exit "$E2E_LAUNCHER" 10
[ -f "$index" ] || e2e_fail "a killed rebuild left no index"
whole_index || e2e_fail "a killed rebuild left a part of an index"

# A disk with no room for the new index: the file size limit makes the
# write fail as a full disk does.
E2E_LAUNCHER_LOG="$E2E_TMP/limited.log"
(trap '' XFSZ; ulimit -f 64; exec "$BRENNOMIX_BIN") >"$E2E_LAUNCHER_LOG" 2>&1 &
E2E_LAUNCHER=$!
E2E_PIDS="$E2E_PIDS $E2E_LAUNCHER"
e2e_wait_window "Brennomix Launcher" 20 >/dev/null
e2e_wait 20 sh -c 'ls "$XDG_RUNTIME_DIR"/brennomix-*.socket' || e2e_fail "the launcher does not listen"
# "/rescan" hides the window again while the index is built: the message
# comes all the same.
e2e_run_launcher /rescan || e2e_fail "the second copy with '/rescan' failed"
e2e_wait 60 e2e_has_window Brennomix || e2e_fail "no message about the index that was not saved"
e2e_screenshot not-saved
e2e_dismiss_message
old_index_kept || e2e_fail "a failed write changed the old index"
whole_index || e2e_fail "a failed write left a part of an index"
leftovers=$(ls "$BRENNOMIX_HOME" | grep -v -x -e Brennomix.ini -e Brennomix.cfg -e FsSearch.txt)
[ -z "$leftovers" ] || e2e_fail "files left in the program folder: $leftovers"
e2e_pass
