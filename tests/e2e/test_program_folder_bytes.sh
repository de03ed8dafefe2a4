#!/bin/bash
# A home folder whose name is not UTF-8 (a byte 0xFF in it) holds a program
# folder like any other: the list is found and shown, edited and saved in
# place, the settings are saved there, and the file search builds and
# saves its index in the cache folder of that home.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray

unset BRENNOMIX_HOME XDG_CONFIG_HOME
export HOME="$E2E_TMP/us"$'\xff'"er"
folder="$HOME/.config/brennomix"
mkdir -p "$folder"
list="$folder/Brennomix.ini"
printf 'One\t/x/one\r\nTwo\t/x/two\r\n' >"$list"
printf '%s\r\n' "$E2E_TMP/tree" 'Hotkey=' >"$folder/Brennomix.cfg"
mkdir -p "$E2E_TMP/tree"
touch "$E2E_TMP/tree/found.txt"

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 20)
e2e_keys "$win" Down Up ctrl+Down
e2e_settle "$win"
e2e_has_window Brennomix && e2e_fail "a message instead of the list"
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool keydown --clearmodifiers ctrl+alt+s keyup s keyup alt keyup ctrl
expected=$(printf 'Two\t/x/two\t\t\t\t\r\nOne\t/x/one\t\t\t\t\r\n' | od -c)
saved() { [ "$(od -c "$list")" = "$expected" ]; }
e2e_wait 10 saved || e2e_fail "the list was not saved in place: $(cat -A "$list")"

# A setting changed in the settings window.
e2e_keys "$win" F1
help=$(e2e_wait_window "Help")
e2e_keys "$help" alt+o
e2e_wait 10 grep -q "^Hover select=1" "$folder/Brennomix.cfg" ||
    e2e_fail "the settings were not saved: $(cat -A "$folder/Brennomix.cfg")"
e2e_keys "$help" Escape
e2e_wait_no_window "Help"

# The file search: the index is built, saved in the cache folder under the
# same home and searched.
e2e_keys "$win" F3
e2e_wait 20 e2e_has_window 'Brennomix \([0-9]* items found\.\)' || e2e_fail "the index was not built"
e2e_wait 10 grep -q "^found.txt" "$HOME/.cache/brennomix/FsSearch.txt" || e2e_fail "the index was not saved"
xdotool type found
e2e_has_window Brennomix && e2e_fail "a message during the search"
e2e_screenshot found "$win"
ls "$folder" | grep -qv -x -e Brennomix.ini -e Brennomix.cfg &&
    e2e_fail "other files in the program folder: $(ls "$folder")"
# Nothing went to the name with U+FFFD in place of the byte.
[ -e "$E2E_TMP/us"$'\xef\xbf\xbd'"er" ] && e2e_fail "a folder of the name spelt in UTF-8 was made"
e2e_pass
