#!/bin/bash
# No search view is ever saved over a list, and no caption becomes a list
# name. Each path starts a fresh launcher on the same lists and compares
# every list file's bytes before and after:
#  - Ctrl+Alt+S after an all-lists (Ctrl+Space) and a file-system (F3) search;
#  - F6 on a found row;
#  - the context menu's New list with no search text typed;
#  - Ctrl+Down on a found row, then the top list (Ctrl+Left) and Yes;
#  - F3, Enter on the one sublist found, then Left (Back).
# A drop cannot be driven from here; its unit tests cover it.
. "$(dirname "$0")/lib.sh"
e2e_setup
printf 'one\tone.exe\r\nother\tother.exe\r\nGames\t\t\t\t\t\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'chess\tchess.exe\r\n' >"$BRENNOMIX_HOME/mGames.ini"
printf 'Desktop\r\nHotkey=K\r\nWindow2mouse=0\r\nHover select=0\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"
mkdir -p "$E2E_TMP/orig"
cp "$BRENNOMIX_HOME"/*.ini "$E2E_TMP/orig/"
lists() { (cd "$BRENNOMIX_HOME" && for f in *.ini; do printf '%s ' "$f"; od -An -c "$f" | tr -s ' \n' ' '; echo; done); }
expected=$(lists)
failures=""

begin() {
    rm -f "$BRENNOMIX_HOME"/*.ini
    cp "$E2E_TMP/orig/"*.ini "$BRENNOMIX_HOME/"
    e2e_start_launcher
    win=$(e2e_wait_window "Brennomix Launcher" 20)
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
    e2e_wait 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $win ]" || e2e_fail "the launcher is not active"
}

settle() { e2e_settle "$win"; }

# Answers a question or input box if one is shown, with the text $1.
answer() {
    d=$(e2e_window Brennomix)
    [ -z "$d" ] && return 0
    xdotool windowactivate --sync "$d" >/dev/null 2>&1
    [ -n "${1:-}" ] && xdotool type "$1"
    xdotool key Return
    e2e_wait 10 sh -c "! xdotool search --onlyvisible --name '^Brennomix\$'" || e2e_fail "the box stayed"
}

finish() {
    settle
    answer ""
    kill "$E2E_LAUNCHER" 2>/dev/null
    e2e_wait_exit "$E2E_LAUNCHER" 10
    after=$(lists)
    if [ "$after" != "$expected" ]; then
        e2e_log "$1 changed the lists:"
        printf '%s\n' "$after" | sed 's/^/    /'
        failures="$failures; $1"
    fi
}

search() {
    xdotool key --clearmodifiers "$1"
    settle
    [ -n "${2:-}" ] && xdotool type "$2"
    settle
}

begin
search ctrl+space o
xdotool key ctrl+alt+s
finish "Ctrl+Alt+S after Ctrl+Space"

begin
search F3 o
xdotool key ctrl+alt+s
finish "Ctrl+Alt+S after F3"

begin
search ctrl+space o
xdotool key Down
settle
xdotool key F6
settle
answer "renamed"
finish "F6 on a found row"

begin
search ctrl+space
xdotool key F10
e2e_wait 5 sh -c '[ "$(xdotool search --onlyvisible --classname brennomix | wc -l)" -gt 1 ]' ||
    e2e_fail "no context menu"
# "&Edit", then "&New list" (the other "n" items are off in a search view).
xdotool key e n
if e2e_wait 3 e2e_has_window Brennomix; then
    answer "newlist"
else
    # The item could not be chosen: the menus are closed again.
    xdotool key Escape Escape
    e2e_wait 5 sh -c '[ "$(xdotool search --onlyvisible --classname brennomix | wc -l)" -le 1 ]' ||
        e2e_fail "the menus stayed open"
fi
finish "New list with no search text"

begin
search ctrl+space o
xdotool key Down
settle
xdotool key ctrl+Down
settle
xdotool key ctrl+Left
settle
answer ""
finish "Ctrl+Down on a found row, then Top and Yes"

begin
search F3 gam
xdotool key Return
e2e_wait_window "Brennomix Games" 10 >/dev/null
xdotool key Left
settle
answer ""
finish "Back after a sublist found by a search"

[ -z "$failures" ] || e2e_fail "lists changed by:${failures#;}"
e2e_pass
