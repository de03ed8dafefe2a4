#!/bin/bash
# The main list reads in every mode, on a light and on a dark desktop
# palette, measured on the drawn window: each row's text stands at least
# 4.5:1 against its background, the entries' own colours included, and each
# mode keeps its hue (quick search yellow, file search green, edit mode
# pink). The dark palette comes from qt6ct, the way an Xfce desktop gives
# Qt programs theirs; a palette changed while the launcher runs is followed
# at once.
. "$(dirname "$0")/lib.sh"
e2e_setup

# Two entries, a sublist (drawn red) and an entry of a dark blue of its own.
printf 'one\tone.exe\r\ntwo\ttwo.exe\r\nTools\r\nblue\tb.exe\t\t\t0,0,128\r\n' \
    >"$BRENNOMIX_HOME/Brennomix.ini"
printf 'Desktop\r\nHotkey=\r\nWindow2mouse=0\r\nHover select=0\r\nHide when recalled=0\r\nUse page up/down as arrows=0\r\nSideBar=0\r\nAuto Show/Hide=0\r\nQuickSearch=1\r\nEditor=\r\n' \
    >"$BRENNOMIX_HOME/Brennomix.cfg"
qt6ct_scheme() {
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\ncustom_palette=true\nstyle=Fusion\n' \
        "$1" >"$XDG_CONFIG_HOME/qt6ct/new.conf"
    # Renamed into place: qt6ct watches its folder.
    mv "$XDG_CONFIG_HOME/qt6ct/new.conf" "$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

# The list as drawn now, into LIST (its background, rrggbb) and ROWS (one
# line per row: top bottom #background #text ratio).
measure() {
    local x y w h out
    read -r x y w h <<<"$(e2e_frame_geometry "$win")" || return 1
    out=$(timeout 10 "$INKCONTRAST" "$x" "$y" "$w" "$h") || return 1
    LIST=$(sed -n 's/^list #//p' <<<"$out")
    ROWS=$(sed -n 's/^row //p' <<<"$out")
}
# The list's background has hue $1.
hue() {
    local r=$((16#${LIST:0:2})) g=$((16#${LIST:2:2})) b=$((16#${LIST:4:2}))
    case $1 in
        yellow) [ "$r" -eq "$g" ] && [ "$g" -gt $((b + 30)) ] ;;
        green) [ "$r" -eq "$b" ] && [ "$g" -gt $((r + 40)) ] ;;
        pink) [ "$g" -eq "$b" ] && [ "$r" -gt $((g + 15)) ] ;;
        grey) [ "$r" -eq "$g" ] && [ "$g" -eq "$b" ] ;;
    esac
}
# The list shows $1 rows on a background of hue $2 (any: "-").
shows() { measure && [ "$(grep -c . <<<"$ROWS")" -eq "$1" ] && { [ "$2" = - ] || hue "$2"; }; }
# Waits until the list shows $2 rows in hue $3, then checks that every row
# on the list's background reads; $1 names the mode. (A selected row is
# drawn in the desktop's own selection colours.)
mode_reads() {
    e2e_wait 10 shows "$2" "$3" ||
        e2e_fail "$1: list #$LIST, rows: $(tr '\n' ';' <<<"$ROWS")"
    awk -v list="#$LIST" -v min=4.5 '$3 == list && $5 < min { exit 1 }' <<<"$ROWS" ||
        e2e_fail "$1 on #$LIST: a row reads below 4.5:1: $(tr '\n' ';' <<<"$ROWS")"
    e2e_log "$1 on #$LIST: $(awk -v list="#$LIST" '{print ($3 == list ? $4 " " $5 : "selected")}' <<<"$ROWS" | tr '\n' ' ')"
}

# Every mode in turn; $1 names the palette.
every_mode() {
    # The rows come at the first tick, from which keys are taken.
    mode_reads "$1 list" 4 -
    e2e_keys "$win" F8
    mode_reads "$1 edit mode" 4 pink
    e2e_screenshot "$1-edit" "$win"
    e2e_keys "$win" F8
    mode_reads "$1 after edit mode" 4 grey
    # A plain letter starts the quick search: three titles hold an "o".
    e2e_keys "$win" o
    mode_reads "$1 quick search" 3 yellow
    e2e_screenshot "$1-quick" "$win"
    e2e_keys "$win" Escape
    e2e_keys "$win" F3
    e2e_wait 10 shows 0 green || e2e_fail "$1: no file search: list #$LIST, rows: $(tr '\n' ';' <<<"$ROWS")"
    e2e_keys "$win" t
    mode_reads "$1 file search" 2 green
    e2e_screenshot "$1-files" "$win"
}

# The desktop's default palette, a light one.
env -u QT_QPA_PLATFORMTHEME "$BRENNOMIX_BIN" >"$E2E_TMP/light.log" 2>&1 &
E2E_LAUNCHER=$!
E2E_PIDS="$E2E_PIDS $E2E_LAUNCHER"
win=$(e2e_wait_window "Brennomix Launcher" 15)
every_mode light
e2e_run_launcher /quit || e2e_fail "/quit was not handed over"
e2e_wait_exit "$E2E_LAUNCHER" 10

qt6ct_scheme darker
QT_QPA_PLATFORMTHEME=qt6ct e2e_start_launcher
win=$(e2e_wait_window "Brennomix Launcher" 15)
every_mode dark
# Back to a light palette while the file search shows: its green is drawn
# for the new palette.
qt6ct_scheme simple
e2e_wait 15 sh -c "timeout 10 \"$INKCONTRAST\" $(e2e_frame_geometry "$win") | grep -qx 'list #c0ffc0'" ||
    e2e_fail "the light palette was not taken up: $(timeout 10 "$INKCONTRAST" $(e2e_frame_geometry "$win") | head -n 1)"
mode_reads "light again, file search" 2 green
e2e_pass
