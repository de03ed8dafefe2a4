#!/bin/bash
# What edits save, byte for byte:
#  - a list written by the Windows program (Windows-1252) whose entry "Café"
#    gets a colour (F4, then Escape, which saves the colour shown) stays
#    Windows-1252 throughout, the untouched "Résumé" line included;
#  - Bold from the context menu (F10, &Edit, &Bold) on a sublist stores
#    "Bold" at the first press, then Ctrl+Alt+S writes it.
. "$(dirname "$0")/lib.sh"
e2e_setup
export LC_ALL=C

list="$BRENNOMIX_HOME/Brennomix.ini"
printf 'Caf\xe9\t/x/caf\xe9\r\nTools\r\nR\xe9sum\xe9\t/x/r\xe9sum\xe9\r\n' >"$list"
printf 'Desktop\r\nHotkey=\r\nWindow2mouse=0\r\nHover select=0\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 20)
# Keys act from the first tick on, once the list is read.
e2e_settle "$win"

# The first row is the current one.
e2e_keys "$win" F4
dialog=$(e2e_wait_window "Choose Color")
e2e_keys "$dialog" Escape
e2e_wait_no_window "Choose Color"
coloured() { head -n 1 "$list" | grep -q $'^Caf\xe9\t/x/caf\xe9\t\t\t[0-9]*,[0-9]*,[0-9]*\t\r$'; }
e2e_wait 10 coloured || e2e_fail "the colour was not saved: $(cat -A "$list")"
tail -n 2 "$list" | cmp -s - <(printf 'Tools\t\t\t\t\t\r\nR\xe9sum\xe9\t/x/r\xe9sum\xe9\t\t\t\t\r\n') ||
    e2e_fail "the other entries changed: $(cat -A "$list")"
e2e_log "a colour saved in Windows-1252"

e2e_keys "$win" Down
e2e_settle "$win"
e2e_keys "$win" F10
e2e_wait 5 sh -c "xdotool search --onlyvisible --classname brennomix | grep -qv '^$win\$'" ||
    e2e_fail "no context menu"
xdotool key --clearmodifiers e
xdotool key --clearmodifiers b
e2e_settle "$win"
timeout 5 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool keydown --clearmodifiers ctrl+alt+s keyup s keyup alt keyup ctrl
bold() { sed -n 2p "$list" | cmp -s - <(printf 'Tools\t\t\t\t\tBold\r\n'); }
e2e_wait 10 bold || e2e_fail "one press of Bold did not store it: $(cat -A "$list")"
grep -q $'\xc3' "$list" && e2e_fail "UTF-8 in a Windows-1252 list: $(cat -A "$list")"

kill "$E2E_LAUNCHER"
e2e_pass
