#!/bin/bash
# The program as a user gets it: installed into a temporary DESTDIR under
# /usr, its menu entry, software-centre description and manual page pass
# their validators, the executable finds its window module through its
# RUNPATH, and the installed program, started from the installed tree,
# writes its menu entry with the shortcut from the installed one and shows
# its window with the installed icon.
#
# Environment given by CTest: BUILD_DIR (the build to install) and what the
# end-to-end harness needs.
. "$(dirname "$0")/../e2e/lib.sh"
e2e_setup

dest="$E2E_TMP/dest"
DESTDIR="$dest" cmake --install "$BUILD_DIR" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
    e2e_fail "install failed: $(cat "$E2E_TMP/install.log")"
usr="$dest/usr"

# The software centre's component, its menu entry and its launchable are
# one name; the component has a home page and a screenshot.
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml)
id=$(basename "$metainfo" .metainfo.xml)
desktop-file-validate "$usr/share/applications/$id.desktop" ||
    e2e_fail "the menu entry does not validate"
appstreamcli validate-tree --no-net "$dest" >"$E2E_TMP/appstream.log" 2>&1 ||
    e2e_fail "the AppStream metadata does not validate: $(cat "$E2E_TMP/appstream.log")"
grep -q "<id>$id</id>" "$metainfo" || e2e_fail "the metadata's file is not named after its id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    e2e_fail "the AppStream metadata does not name the menu entry"
grep -q '<url type="homepage">https://' "$metainfo" || e2e_fail "the metadata names no home page"
grep -q '<image>https://.*\.png</image>' "$metainfo" || e2e_fail "the metadata shows no screenshot"

# Beside the drawing, pictures of the sizes the icon theme looks for, each
# of the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x$size/apps/brennomix.png"
    file "$png" | grep -q "PNG image data, $size x $size," || e2e_fail "no ${size}x$size icon: $(file "$png")"
done

# The manual page formats without a warning (and has a NAME line that
# whatis/apropos can index).
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$usr/share/man/man1/brennomix.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || e2e_fail "the manual page warns: $warnings"
man -l "$usr/share/man/man1/brennomix.1.gz" 2>/dev/null | grep -q "brennomix - " ||
    e2e_fail "the manual page has no NAME line"
lint=$(mandoc -T lint "$usr/share/man/man1/brennomix.1.gz" 2>&1) ||
    e2e_fail "mandoc finds faults in the manual page: $lint"

# The module is not beside the executable: only the RUNPATH leads to it.
[ ! -e "$usr/bin/libbrennomix_ui.so" ] || e2e_fail "the module was installed beside the program"
ls "$usr"/lib/*/brennomix/libbrennomix_ui.so >/dev/null || [ -f "$usr/lib/brennomix/libbrennomix_ui.so" ] ||
    e2e_fail "no module in a private library folder"
readelf -d "$usr/bin/brennomix" | grep -q 'RUNPATH.*\$ORIGIN/\.\./lib' ||
    e2e_fail "the program's RUNPATH does not lead to its module: $(readelf -d "$usr/bin/brennomix" | grep -i path)"

# The installed translation: a German user is spoken to in German.
BRENNOMIX_BIN="$usr/bin/brennomix"
LANGUAGE=de e2e_start_launcher mwerkzeug
e2e_expect_message "Neue Liste? Sie wird angelegt." 15
e2e_wait_window "Brennomix werkzeug" 15 >/dev/null
e2e_run_launcher /quit || e2e_fail "the German copy was not reached"
e2e_wait_exit "$E2E_LAUNCHER" 10
rm -f "$BRENNOMIX_HOME"/*.ini

# The installed icon is recoloured here, so that the window shows it rather
# than the copy built into the program: its background becomes pure green.
# The pictures drawn from it at build time keep the old colour and go.
sed -i 's/#b40000/#00ff00/g' "$usr/share/icons/hicolor/scalable/apps/brennomix.svg"
rm "$usr"/share/icons/hicolor/*x*/apps/brennomix.png
green=$((0xff00ff00))

# The menu entry "/install" writes starts from the installed one: a key
# added to that here shows in it.
installed_entry="$usr/share/applications/$id.desktop"
sed -i 's/^Keywords=.*/&\nKeywords[de]=Starter;/' "$installed_entry"
export XDG_DATA_HOME="$E2E_TMP/data"
printf 'one\tone.exe\r\n' >"$BRENNOMIX_HOME/Brennomix.ini"

e2e_start_launcher /install
ask=$(e2e_wait_window "Brennomix" 15)
xdotool windowactivate --sync "$ask" key --clearmodifiers Return
e2e_dismiss_message 10
entry="$XDG_DATA_HOME/applications/$id.desktop"
e2e_wait_file "$entry"
out=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "the written entry does not validate: $out"
# Every line of the installed entry stands in it, but for the program each
# Exec line starts and the description.
while IFS= read -r line; do
    grep -qxF -- "$line" "$entry" || e2e_fail "the written entry lacks '$line': $(cat "$entry")"
done < <(grep -v -e '^Exec=' -e '^Comment=' "$installed_entry")
grep -qx "Exec=$usr/bin/brennomix /quit" "$entry" || e2e_fail "the written entry: $(cat "$entry")"
grep -qx 'X-Brennomix-Shortcut=CTRL+ALT+A' "$entry" || e2e_fail "no shortcut: $(cat "$entry")"

win=$(e2e_wait_window "Brennomix Launcher" 15)
e2e_screenshot shown "$win"
# The icon follows the first painting of the window.
e2e_wait 10 sh -c "xprop -id $win _NET_WM_ICON | grep -q '='" || e2e_fail "the window has no icon"
# The icon's pixels as numbers (0xAARRGGBB), not xprop's picture of them.
icon=$(xprop -id "$win" -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/^[^=]*= *//p')
[ -n "$icon" ] || e2e_fail "the window has no icon"
echo "$icon" | tr -d ' ' | tr ',' '\n' | grep -qx "$green" ||
    e2e_fail "the window does not show the installed icon"

e2e_keys "$win" F7
e2e_close_window "$win"
e2e_wait_exit "$E2E_LAUNCHER" 10
e2e_pass
