#!/bin/bash
# The settings file changed by hand while the launcher runs keeps that
# change when a setting is changed in the settings window: the lines
# changed outside survive, the line of the setting changed here is
# written, and every other line stays as it was.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray
printf 'one\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
cfg="$BRENNOMIX_HOME/Brennomix.cfg"
printf '%s\r\n' 'Desktop;My Documents;Start Menu' 'Hotkey=' 'Window2mouse=0' 'Hover select=0' \
    'Hide when recalled=0' 'Use page up/down as arrows=0' 'SideBar=0' 'Auto Show/Hide=0' \
    'QuickSearch=0' 'Editor=' >"$cfg"

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
# By hand, in a text editor, while the launcher runs.
sed -i -e '1s|.*|/srv/tools;Desktop\r|' -e '10s|.*|Editor=gvim -f\r|' "$cfg"

e2e_keys "$win" F1
help=$(e2e_wait_window "Help")
e2e_keys "$help" alt+o
expected=$(printf '%s\r\n' '/srv/tools;Desktop' 'Hotkey=' 'Window2mouse=0' 'Hover select=1' \
    'Hide when recalled=0' 'Use page up/down as arrows=0' 'SideBar=0' 'Auto Show/Hide=0' \
    'QuickSearch=0' 'Editor=gvim -f' | od -c)
written() { [ "$(od -c "$cfg")" = "$expected" ]; }
e2e_wait 10 written || e2e_fail "the settings file: $(cat -A "$cfg")"

# Another change here keeps them too.
e2e_keys "$help" alt+u
e2e_wait 10 grep -q "^Use page up/down as arrows=1" "$cfg" || e2e_fail "the second change: $(cat -A "$cfg")"
grep -q "^Editor=gvim -f" "$cfg" && grep -q "^/srv/tools;Desktop" "$cfg" ||
    e2e_fail "the second change lost the hand edit: $(cat -A "$cfg")"
e2e_pass
