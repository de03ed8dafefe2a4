#!/bin/bash
# A list changed in a text editor while the launcher has unsaved changes of
# its own: a save keeps both.
#  - An entry moved here (Ctrl+Down) and one added in the editor: Ctrl+Alt+S
#    writes both, without a question.
#  - The same entry's arguments changed here (F9) and in the editor: the
#    save asks, showing both versions, and Enter keeps both.
#  - An entry moved here, one added in the editor, then F4 and Escape in the
#    colour dialog: its save keeps the move and the added entry.
. "$(dirname "$0")/lib.sh"
e2e_setup

list="$BRENNOMIX_HOME/Brennomix.ini"
printf 'One\t/x/one\r\nTwo\t/x/two\r\nThree\t/x/three\r\n' >"$list"
printf 'Desktop\r\nHotkey=\r\nWindow2mouse=0\r\nHover select=0\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 20)
# Keys act from the first tick on, once the list is read.
e2e_settle "$win"

# The lines of the list file, each as its title and arguments.
titles_args() { cut -f1,4 "$list" | tr -d '\r' | tr '\t' ' ' | paste -sd '|'; }
save() {
    timeout 5 xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    xdotool keydown --clearmodifiers ctrl+alt+s keyup s keyup alt keyup ctrl
}
no_question() { ! e2e_has_window Brennomix || e2e_fail "a question was asked: $(e2e_message_text)"; }

# The first row, picked with the arrows, moves down one.
e2e_keys "$win" Down
e2e_keys "$win" Up
e2e_keys "$win" ctrl+Down
e2e_settle "$win"
printf 'Four\t/x/four\r\n' >>"$list"
save
expected=$(printf 'Two\t/x/two\t\t\t\t\r\nOne\t/x/one\t\t\t\t\r\nThree\t/x/three\t\t\t\t\r\nFour\t/x/four\t\t\t\t\r\n' | od -c)
joined() { [ "$(od -c "$list")" = "$expected" ]; }
e2e_wait 10 joined || e2e_fail "moved here, added there: $(cat -A "$list")"
e2e_settle "$win"
no_question
e2e_log "a move here and an entry added outside were both saved"

# The moved entry is still the current one: its arguments change here and
# in the editor.
e2e_keys "$win" F9
box=$(e2e_wait_window Brennomix)
timeout 5 xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool type --delay 20 -- "--here"
xdotool key --clearmodifiers Return
e2e_wait_no_window Brennomix
e2e_settle "$win"
sed -i 's|^One\t/x/one\t\t\t|One\t/x/one\t\t--there|' "$list"
grep -q -- "--there" "$list" || e2e_fail "the editor's change was not made: $(cat -A "$list")"
save
text=$(e2e_message_text)
echo "$text" | grep -qF -- "--here" && echo "$text" | grep -qF -- "--there" ||
    e2e_fail "the question does not show both versions: $text"
e2e_dismiss_message
both() { [ "$(titles_args)" = "Two |One --here|One --there|Three |Four " ]; }
e2e_wait 10 both || e2e_fail "Enter did not keep both versions: $(cat -A "$list")"
e2e_log "an entry changed on both sides: Enter kept both"

# Cancel in the colour dialog saves, and keeps what another program added.
e2e_keys "$win" Up
e2e_keys "$win" Down
e2e_keys "$win" ctrl+Up
e2e_settle "$win"
printf 'Five\t/x/five\r\n' >>"$list"
e2e_keys "$win" F4
dialog=$(e2e_wait_window "Choose Color")
e2e_keys "$dialog" Escape
e2e_wait_no_window "Choose Color"
cancelled() { [ "$(titles_args)" = "One --here|Two |One --there|Three |Four |Five " ]; }
e2e_wait 10 cancelled || e2e_fail "Cancel in the colour dialog: $(cat -A "$list")"
e2e_settle "$win"
no_question

kill "$E2E_LAUNCHER"
e2e_pass
