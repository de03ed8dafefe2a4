#!/bin/bash
# The file search indexes the user's menu entries as the desktop's menus
# show them: entries for other desktops, and entries whose TryExec program
# is not installed, are left out; the others are titled in the user's
# languages ($LANGUAGE's list first), a key given twice by its last value.
. "$(dirname "$0")/lib.sh"
e2e_setup

entries="$(dirname "$0")/../platform/desktopentries"
export XDG_DATA_HOME="$E2E_TMP/data"
export XDG_DATA_DIRS="$E2E_TMP/system"
apps="$XDG_DATA_HOME/applications"
mkdir -p "$apps" "$XDG_DATA_DIRS"
for e in help language-list try-exec-missing not-on-xfce-or-kde duplicate-keys; do
    cp "$entries/$e.desktop" "$apps/"
done
export XDG_CURRENT_DESKTOP=XFCE LANGUAGE=fr:de LANG=en_US.UTF-8
unset LC_ALL LC_MESSAGES

printf 'Editor\tgedit\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Start Menu\r\n' >"$BRENNOMIX_HOME/Brennomix.cfg"
e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher")
e2e_keys "$win" F3
# The launcher speaks the first of those languages it has: German (xdotool
# reads the caption's umlaut in another encoding, so the pattern skips it).
e2e_wait 30 e2e_has_window 'Brennomix \([0-9]+ [^ ]+ gefunden\.\)' || e2e_fail "index not built"

index=$(tr -d '\r' <"$BRENNOMIX_HOME/FsSearch.txt")
expected=$(printf 'Editor\tgedit\nFrench\tlanguage-list.desktop\t%s/\nLetzt\tduplicate-keys.desktop\t%s/' \
    "$apps" "$apps")
[ "$(sort <<<"$index")" = "$(sort <<<"$expected")" ] ||
    e2e_fail "the index: $(cat -A "$BRENNOMIX_HOME/FsSearch.txt")"
e2e_pass
