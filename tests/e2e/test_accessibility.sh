#!/bin/bash
# A screen reader reads the launcher over AT-SPI, as Orca does: the window,
# the list and its column headers, the boxes and the buttons have names;
# a row says its number and whether it opens a list; Tab goes from the list
# to the buttons; and in German it says all that in German. The
# accessibility bus runs on a session bus of the test's own and ends with it.
. "$(dirname "$0")/lib.sh"
e2e_setup
TREE="$(dirname "$0")/tools/atspi_tree.py"
e2e_start_session_bus || e2e_fail "no session bus"
# Qt speaks to the accessibility bus without waiting for a reader to ask.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
printf 'notepad\tnotepad.exe\r\ntools\r\nCalc\tcalc.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"

# The tree as a reader gets it: depth, role, name, description, states.
tree_of_launcher() { tree=$("$TREE" "$E2E_LAUNCHER" 20 2>&1); }
read_tree() { tree_of_launcher || e2e_fail "the accessible tree could not be read: $tree"; }
# True when an object of role $1 named $2 has state $3 (the tree read anew).
has_state() {
    tree_of_launcher || return 1
    awk -F'\t' -v r="$1" -v n="$2" -v s="$3" '$2 == r && $3 == n && index($5, s) { f = 1 } END { exit !f }' <<<"$tree"
}
# Fails unless an object of role $1 is named $2 (and, with $3, has state $3).
expect() {
    awk -F'\t' -v r="$1" -v n="$2" -v s="${3:-}" \
        '$2 == r && $3 == n && (s == "" || index($5, s)) { found = 1 } END { exit !found }' \
        <<<"$tree" || e2e_fail "no $1 named '$2'${3:+ ($3)}: $(printf '\n%s' "$tree")"
}
# The pids of the accessibility bus's services, for them to end with the test.
a11y_services() {
    local pid
    pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null |
        awk '/uint32/ { print $2 }')
    [ -n "$pid" ] || return 0
    echo "$pid"
    descendants() {
        for c in $(pgrep -P "$1"); do
            echo "$c"
            descendants "$c"
        done
    }
    descendants "$pid"
}

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
read_tree
E2E_PIDS="$E2E_PIDS $(a11y_services | tr '\n' ' ')"
expect frame "Brennomix Launcher"
# The list has the keyboard once the window has it.
e2e_wait_active "$win"
e2e_wait 10 has_state table Entries focused || e2e_fail "the list does not have the keyboard: $(printf '\n%s' "$tree")"
for header in Name Filename Path Arguments "RGB colors" Bold; do
    expect "table column header" "$header"
done
expect "table cell" "1. notepad"
expect "table cell" "2. tools, sublist"
expect "table cell" "3. Calc"
for button in Back Top "Edit list" Browse Find Help; do
    expect "push button" "$button" focusable
done
expect text Search
expect text Run
# Nothing but the cells of empty fields, and the table's corner that Qt
# reports and never names, goes without a name.
unnamed=$(awk -F'\t' '$3 == "" && $2 != "table cell" && $2 != "panel"' <<<"$tree")
expect "table row header" 3
[ -z "$unnamed" ] || e2e_fail "objects without a name: $unnamed"

# Tab takes the keyboard from the list to the first button.
e2e_wait_active "$win"
e2e_keys "$win" Tab
e2e_wait 10 has_state "push button" Back focused ||
    e2e_fail "Tab did not reach the Back button: $(printf '\n%s' "$tree")"
e2e_run_launcher /quit || e2e_fail "the running copy was not reached"
e2e_wait_exit "$E2E_LAUNCHER" 10

# In German.
LANGUAGE=de e2e_start_launcher
e2e_wait_window "Brennomix Launcher" 15 >/dev/null
read_tree
expect table "Einträge"
expect "table column header" "Dateiname"
expect "table cell" "2. tools, Unterliste"
expect "push button" "Zurück"
e2e_run_launcher /quit || e2e_fail "the running copy was not reached"
e2e_wait_exit "$E2E_LAUNCHER" 10

# The accessibility bus and its services end with the session bus.
services=$(a11y_services | tr '\n' ' ')
[ -n "$services" ] || e2e_fail "no accessibility bus was started on the test's session bus"
kill $E2E_SESSION_BUS $services 2>/dev/null
# A process ended but not yet reaped by its new parent counts as gone.
ended() { ! kill -0 "$1" 2>/dev/null || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
for pid in $E2E_SESSION_BUS $services; do
    e2e_wait 10 ended "$pid" || e2e_fail "process $pid of the accessibility bus did not end"
done
e2e_pass
