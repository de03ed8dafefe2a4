#!/bin/bash
# With its lists in the XDG configuration folder, the launcher keeps the file
# index, a cache it can always build again, in the XDG cache folder: an index
# an earlier version left beside the lists moves there at the start and is
# searched from there, and a rebuild writes it there again.
. "$(dirname "$0")/lib.sh"
e2e_setup
unset BRENNOMIX_HOME
export XDG_CACHE_HOME="$HOME/.cache"
lists="$XDG_CONFIG_HOME/brennomix"
cache="$XDG_CACHE_HOME/brennomix"
mkdir -p "$lists" "$E2E_TMP/empty"
printf 'One\tone.exe\r\n' >"$lists/Brennomix.ini"
printf '%s\r\n' "$E2E_TMP/empty" >"$lists/Brennomix.cfg"
printf 'Zebra marker\tzebra.exe\t/x/\r\n' >"$lists/FsSearch.txt"

e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 20)
[ ! -e "$lists/FsSearch.txt" ] || e2e_fail "the index stayed beside the lists"
grep -q 'Zebra marker' "$cache/FsSearch.txt" || e2e_fail "the index did not move to $cache"
[ "$(stat -c %a "$cache")" = 700 ] || e2e_fail "the cache folder is open to others: $(stat -c %a "$cache")"

e2e_keys "$win" F3
xdotool type --delay 60 "zebra"
e2e_wait 10 sh -c "xprop -id $win WM_NAME | grep -q '1 items found'" ||
    e2e_fail "the moved index was not searched: $(xprop -id "$win" WM_NAME)"

e2e_run_launcher /rescan || e2e_fail "the second copy failed"
e2e_wait 30 sh -c "grep -q '^One	one.exe' '$cache/FsSearch.txt' && ! grep -q Zebra '$cache/FsSearch.txt'" ||
    e2e_fail "no index rebuilt in $cache: $(cat "$cache/FsSearch.txt")"
[ ! -e "$lists/FsSearch.txt" ] || e2e_fail "the rebuilt index was written beside the lists"
e2e_pass
