#!/bin/bash
# A new user's first minute with the real launcher. The list just shown has
# its first row current: Enter runs it; Up wraps to the last row; Space runs
# the first row of a sublist just opened; a search, Down and Enter run the
# first result. Escape in a dialog (Rename, the colour dialog, a new list's
# name, "Clear arguments?") closes the dialog only: the window stays up with
# its list. A search opened after the save question opens. Ctrl+Insert
# copies the entry's path, and an entry without one leaves the clipboard.
. "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_tray

apps="$E2E_TMP/apps"
marker="$E2E_TMP/marker"
mkdir -p "$apps"
cat >"$apps/mark.sh" <<'SCRIPT'
#!/bin/sh
printf '%s\n' "$1" >>"$MARKER"
SCRIPT
chmod +x "$apps/mark.sh"
export MARKER="$marker"
: >"$marker"
list="$BRENNOMIX_HOME/Brennomix.ini"
printf 'One\t%s\t\tone\r\nTools\r\nFour\tmark.sh\t%s/\tfour\r\nWeb\thttps://example.org/\r\nLast\t%s\t\tlast\r\n' \
    "$apps/mark.sh" "$apps" "$apps/mark.sh" >"$list"
printf 'Hammer\t%s\t\thammer\r\nSaw\t%s\t\tsaw\r\n' "$apps/mark.sh" "$apps/mark.sh" \
    >"$BRENNOMIX_HOME/mTools.ini"

# The marker holds $1 lines, the last one $2: the entries ran in order.
ran() { [ "$(wc -l <"$marker")" = "$1" ] && [ "$(tail -n 1 "$marker")" = "$2" ]; }
expect_run() {
    e2e_wait 10 ran "$1" "$2" || e2e_fail "expected run $1 to be '$2'; marker: $(tr '\n' ' ' <"$marker")"
}
shown() { e2e_wait 10 e2e_has_window "$1" || e2e_fail "no window titled '$1'"; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher")

# Enter at start runs the first row, and the window hides after the run.
e2e_keys "$win" Return
expect_run 1 one
e2e_wait_no_window "Brennomix Launcher"
e2e_run_launcher || e2e_fail "the second copy failed"
win=$(e2e_wait_window "Brennomix Launcher")

# The window stays from here on.
e2e_keys "$win" F5
# Up from the first row wraps to the last.
e2e_keys "$win" Up Return
expect_run 2 last
# Down from the last row wraps to the first; a sublist opened with Space
# runs its first row with Space.
e2e_keys "$win" Down Down space
shown "Brennomix Tools"
e2e_keys "$win" space
expect_run 3 hammer
e2e_keys "$win" Left
shown "Brennomix Launcher"

# A search over every list: Down into the results, Enter runs the first.
e2e_keys "$win" ctrl+space
xdotool type --delay 40 "a"
e2e_keys "$win" Down Return
expect_run 4 last
e2e_keys "$win" Escape BackSpace
shown "Brennomix Launcher"
before=$(od -c "$list")

# Escape in a dialog closes the dialog, never the window: Enter after it
# runs the list's current row.
escape_in() {
    title=$1
    shift
    e2e_keys "$win" "$@"
    box=$(e2e_wait_window "$title")
    e2e_keys "$box" Escape
    e2e_wait_no_window "$title"
}
runs=4
still_up() {
    e2e_has_window "Brennomix Launcher" || e2e_fail "the window closed after Escape in $1"
    e2e_keys "$win" Return
    runs=$((runs + 1))
    expect_run "$runs" one
}
escape_in Rename F6
still_up Rename
# "input arguments", then "Clear arguments?" answered No.
e2e_keys "$win" F9
box=$(e2e_wait_window Brennomix)
e2e_keys "$box" Escape
other_box() { w=$(e2e_window Brennomix) && [ -n "$w" ] && [ "$w" != "$box" ]; }
e2e_wait 10 other_box || e2e_fail "no question after the arguments were cancelled"
e2e_keys "$(e2e_window Brennomix)" Escape
e2e_wait_no_window Brennomix
still_up "Clear arguments?"
[ "$(od -c "$list")" = "$before" ] || e2e_fail "the list file changed: $(cat -A "$list")"
escape_in "Choose Color" F4
still_up "the colour dialog"
e2e_keys "$win" F8
escape_in Brennomix alt+n  # "name for new sublist?"
still_up "the new list's name"
e2e_keys "$win" F8
[ "$(cut -f1 "$list" | tr -d '\r' | tr '\n' ' ')" = "One Tools Four Web Last " ] ||
    e2e_fail "the list's entries changed: $(cat -A "$list")"

# A changed list: the search asks to save first, and opens after a No.
e2e_keys "$win" Down ctrl+Down
e2e_keys "$win" ctrl+space
question=$(e2e_wait_window Brennomix)
e2e_keys "$question" Escape
e2e_wait_no_window Brennomix
xdotool type --delay 40 "saw"
e2e_keys "$win" Down Return
expect_run $((runs + 1)) saw
e2e_keys "$win" Escape BackSpace

# Ctrl+Insert copies the picked entry's path; an address has none and
# leaves the clipboard as it was.
e2e_keys "$win" Down Down ctrl+Insert
e2e_wait 10 clipboard_is "$apps/mark.sh" || e2e_fail "clipboard: '$(clipboard)'"
e2e_keys "$win" Down ctrl+Insert Up Return
expect_run $((runs + 2)) four
clipboard_is "$apps/mark.sh" || e2e_fail "an address replaced the clipboard: '$(clipboard)'"
e2e_close_window "$win"
e2e_wait_no_window "Brennomix Launcher"
e2e_pass
