# Shared harness of the end-to-end tests: a private desktop, a fresh
# program folder and runtime folder, and helpers to drive the real launcher
# with xdotool.
#
# A test sources this file, calls e2e_setup, and uses the helpers; every
# process it started is stopped when the test exits.
#
# The desktop is E2E_DESKTOP (CTest sets it for the tests it runs on
# several):
#   openbox  Xvfb, openbox, and trayer (an XEmbed tray) when asked for;
#   xfce     Xvfb, a session bus, xfwm4 and xfce4-panel, whose tray is a
#            StatusNotifierItem host (the icon is drawn inside the panel);
#   weston   weston's headless back end with Xwayland: a Wayland session
#            without a notification area. The launcher runs on Xwayland
#            (xcb), where xdotool finds its windows and reads them. The
#            compositor gives no window the keyboard (it has no keyboard
#            focus), and a pointer click faked into Xwayland (XTEST) brings
#            Xwayland down; so tests drive the launcher there through its
#            command words (a second copy) and close windows as a window
#            manager's close button does (WM_DELETE_WINDOW, the wmclose
#            tool), and they read, never type or click. A Wayland-native
#            window is out of xdotool's reach altogether: weston's own
#            scene graph (weston-debug scene-graph) lists those.
#
# Environment given by CTest: BRENNOMIX_BIN (the launcher), XSHOT (the
# screenshot tool), E2E_OUT (folder for screenshots and logs).

set -u

E2E_PIDS=""
E2E_NAME=$(basename "$0" .sh)
: "${E2E_DESKTOP:=openbox}"
: "${E2E_OUT:=/tmp/brennomix-e2e}"
[ "$E2E_DESKTOP" != openbox ] && E2E_NAME="$E2E_NAME.$E2E_DESKTOP"
mkdir -p "$E2E_OUT"

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*"; }

e2e_fail() {
    e2e_log "FAIL: $*"
    e2e_screenshot "failure" || true
    # What the X server showed, for reading the failure from a CI log.
    e2e_log "active window: $(xdotool getactivewindow getwindowname 2>&1 | tr '\n' ' ')"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        e2e_log "  shown: $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
    done
    [ -n "${E2E_LAUNCHER_LOG:-}" ] && [ -f "$E2E_LAUNCHER_LOG" ] && sed 's/^/  launcher: /' "$E2E_LAUNCHER_LOG"
    exit 1
}

e2e_cleanup() {
    for pid in $E2E_PIDS; do kill "$pid" 2>/dev/null; done
    sleep 0.2
    for pid in $E2E_PIDS; do kill -9 "$pid" 2>/dev/null; done
    [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Waits until the command succeeds, polling; fails the test after $1 seconds.
# Its own deadline stays its own when the command waits in turn (a click
# retried until a menu shows): a shared one would end the outer wait early.
e2e_wait() {
    local timeout=$1 end
    shift
    end=$(($(date +%s%N) / 1000000 + timeout * 1000))
    while ! "$@" >/dev/null 2>&1; do
        [ $(($(date +%s%N) / 1000000)) -ge $end ] && return 1
        sleep 0.05
    done
    return 0
}

# Starts the desktop E2E_DESKTOP on a display of its own choosing and sets
# up fresh folders: BRENNOMIX_HOME (program folder) and XDG_RUNTIME_DIR.
e2e_setup() {
    E2E_TMP=$(mktemp -d /tmp/brennomix-e2e.XXXXXX)
    export BRENNOMIX_HOME="$E2E_TMP/home"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export HOME="$E2E_TMP/user"
    export XDG_CONFIG_HOME="$HOME/.config"
    mkdir -p "$BRENNOMIX_HOME" "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    # The launcher speaks English whatever the language of the machine; a
    # test that wants another sets LANGUAGE itself.
    export LANGUAGE=C
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    # Only Xfce runs with a session bus (its panel and settings need one).
    # Elsewhere the bus's address leads nowhere: with none set, a program's
    # first use of the bus launches one bound to the X display (dbus-launch),
    # which outlives the test and, while it starts, holds the X server from
    # every client.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"

    # Servers of tests running side by side can race for a display number;
    # the loser is started again. Under a sanitiser build on a loaded
    # machine two losses in a row have been seen, so a few more tries.
    for attempt in 1 2 3 4 5; do
        case $E2E_DESKTOP in
            openbox) e2e_start_x openbox ;;
            xfce) e2e_start_x xfce ;;
            weston) e2e_start_weston ;;
            *) e2e_fail "unknown desktop '$E2E_DESKTOP'" ;;
        esac && break
        [ "$attempt" = 5 ] && e2e_fail "no $E2E_DESKTOP desktop: $(cat "$E2E_TMP"/*.log 2>/dev/null | tail -n 20)"
        e2e_log "desktop on $DISPLAY unusable, starting another"
    done
    e2e_log "$E2E_DESKTOP on display $DISPLAY, program folder $BRENNOMIX_HOME"
}

# Takes and gives back the lock under which one display server at a time
# picks its display number: two servers starting at the same moment can
# both settle on one number and then serve each other's clients.
e2e_display_lock() {
    exec 9>"${TMPDIR:-/tmp}/brennomix-e2e-display.lock"
    flock 9
}
e2e_display_unlock() {
    flock -u 9
    exec 9>&-
}

e2e_has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# Xvfb on a display of its own choosing, and the window manager of desktop
# $1 on it (openbox, or Xfce's xfwm4 and panel on a session bus).
e2e_start_x() {
    rm -f "$E2E_TMP/displayfd"
    mkfifo "$E2E_TMP/displayfd"
    e2e_display_lock
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -dpi 96 3>"$E2E_TMP/displayfd" \
        >"$E2E_TMP/xvfb.log" 2>&1 9>&- &
    xvfb=$!
    E2E_PIDS="$E2E_PIDS $xvfb"
    num=""
    read -r num <"$E2E_TMP/displayfd"
    export DISPLAY=":$num"
    up=0
    [ -n "$num" ] && e2e_wait 10 xdpyinfo && up=1
    e2e_display_unlock
    if [ "$up" = 1 ]; then
        if [ "$1" = xfce ]; then
            e2e_start_xfce && return 0
        else
            openbox >"$E2E_TMP/openbox.log" 2>&1 &
            wm=$!
            E2E_PIDS="$E2E_PIDS $wm"
            e2e_wait 10 e2e_has_wm && return 0
            kill "$wm" 2>/dev/null
        fi
    fi
    kill "$xvfb" 2>/dev/null
    return 1
}

# A session bus of the test's own; the services it starts on demand end
# with it.
e2e_start_session_bus() {
    # Its socket and folders stay out of the runtime folder, which the link
    # tests expect to hold only the launcher's files.
    out=$(env -u XDG_RUNTIME_DIR dbus-daemon --session --address="unix:path=$E2E_TMP/session-bus" \
        --fork --print-address=1 --print-pid=1) || return 1
    export DBUS_SESSION_BUS_ADDRESS=$(echo "$out" | sed -n 1p)
    E2E_SESSION_BUS=$(echo "$out" | sed -n 2p)
    E2E_PIDS="$E2E_PIDS $E2E_SESSION_BUS"
}

# Xfce as a user has it: xfwm4, and a bottom panel holding only the
# notification area (the systray plugin, host of both StatusNotifierItems
# and XEmbed icons), configured through a panel file written here.
e2e_start_xfce() {
    export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11
    e2e_start_session_bus || return 1
    # Its GTK programs start no accessibility bus or file system daemons of
    # their own, which would outlive the test.
    export NO_AT_BRIDGE=1 GIO_USE_VFS=local GTK_A11Y=none
    conf="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$conf"
    cat >"$conf/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=10;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="28"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
    xfwm4 --compositor=off >"$E2E_TMP/xfwm4.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    e2e_wait 15 e2e_has_wm || return 1
    xfce4-panel >"$E2E_TMP/panel.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    # The notification area is up when its watcher has a host.
    e2e_wait 20 e2e_sni_host || return 1
    E2E_TRAY=1
}

# Reads property $1 of the StatusNotifierItem watcher.
e2e_sni_watcher() {
    dbus-send --session --print-reply=literal --dest=org.kde.StatusNotifierWatcher \
        /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}
e2e_sni_host() { e2e_sni_watcher IsStatusNotifierHostRegistered | grep -q true; }

# weston's headless back end with Xwayland, the desktop shell and its
# panel. DISPLAY is the Xwayland server, WAYLAND_DISPLAY the compositor.
e2e_start_weston() {
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=weston
    mkdir -p "$XDG_CONFIG_HOME"
    printf '[core]\nidle-time=0\n[shell]\nlocking=false\n' >"$XDG_CONFIG_HOME/weston.ini"
    socket="wayland-e2e-$$"
    : >"$E2E_TMP/weston.log"
    e2e_display_lock
    weston --backend=headless-backend.so --xwayland --socket="$socket" --width=1280 \
        --height=1024 --idle-time=0 --debug --log="$E2E_TMP/weston.log" >/dev/null 2>&1 9>&- &
    wl=$!
    E2E_PIDS="$E2E_PIDS $wl"
    num=""
    xserver_named() {
        num=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$E2E_TMP/weston.log")
        [ -n "$num" ]
    }
    e2e_wait 15 xserver_named
    export DISPLAY=":$num" WAYLAND_DISPLAY="$socket"
    up=0
    # Xwayland starts when its first client connects.
    [ -n "$num" ] && e2e_wait 15 xdpyinfo && e2e_wait 10 e2e_has_wm && up=1
    e2e_display_unlock
    [ "$up" = 1 ] && return 0
    kill "$wl" 2>/dev/null
    return 1
}

# The scene graph's line of weston's Wayland-native toplevel window titled
# exactly $1: "x1 y1 x2 y2", its place and far corner in pixels.
e2e_wayland_window() {
    timeout 5 weston-debug scene-graph 2>/dev/null |
        grep -F -A1 "top-level window '$1'" | sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' |
        head -n 1 | grep .
}

# The desktop has a notification area: Xfce's panel, or trayer once
# e2e_start_tray has run under openbox.
E2E_TRAY=""
e2e_has_tray() { [ -n "$E2E_TRAY" ]; }

# xfwm4, Xfce's window manager, in place of openbox: for what window
# managers do differently (placing and framing windows, keeping windows
# out of panels). It reads its settings over a session bus.
e2e_start_xfwm4() {
    e2e_start_session_bus || e2e_fail "no session bus for xfwm4"
    xfwm4 --replace --compositor=off >"$E2E_TMP/xfwm4.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    xfwm4_runs() {
        local check
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
        [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME | grep -q '"Xfwm4"'
    }
    e2e_wait 15 xfwm4_runs || e2e_fail "xfwm4 did not take over: $(cat "$E2E_TMP/xfwm4.log")"
}

# The notification area: trayer at the bottom edge under openbox; Xfce's
# panel has one already; weston has none.
e2e_start_tray() {
    [ "$E2E_DESKTOP" = openbox ] || return 0
    E2E_TRAY=1
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 24 --transparent false --tint 0x303030 --SetDockType true --SetPartialStrut true \
        >"$E2E_TMP/trayer.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    e2e_wait 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null && xdotool search --class trayer' ||
        e2e_fail "trayer did not start"
}

# Waits until the tray host's strip is taken off the work area, for tests of
# windows placed by the work area.
e2e_wait_panel_strut() {
    panel_reserved() {
        h=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *//p' | cut -d, -f4 | tr -d ' ')
        screen=$(xdpyinfo | sed -n 's/.*dimensions: *[0-9]*x\([0-9]*\).*/\1/p')
        [ -n "$h" ] && [ -n "$screen" ] && [ "$h" -lt "$screen" ]
    }
    e2e_wait 30 panel_reserved ||
        e2e_fail "the work area never left out the panel: $(xprop -root _NET_WORKAREA)"
}

# The work area (the screen less its panels): "x y width height".
e2e_work_area() { xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ' | cut -d, -f1-4 | tr , ' '; }

# The launcher's icon in the notification area, as e2e_click_tray_icon
# takes it: under openbox the icon's own small window of the launcher's
# class; under Xfce a point of the panel, which draws the icons itself:
# the first icon of its only plugin, once the launcher's item is
# registered.
e2e_tray_icon() {
    case $E2E_DESKTOP in
        xfce)
            e2e_sni_watcher RegisteredStatusNotifierItems | grep -q StatusNotifierItem || return 1
            panel=$(xdotool search --onlyvisible --class xfce4-panel 2>/dev/null | head -n 1)
            [ -n "$panel" ] || return 1
            read -r x y _ h <<<"$(e2e_frame_geometry "$panel")"
            echo "at:$((x + h / 2 + 2)):$((y + h / 2))"
            return 0
            ;;
        weston) return 1 ;;
    esac
    for w in $(xdotool search --classname brennomix 2>/dev/null); do
        read -r _ _ width height <<<"$(e2e_frame_geometry "$w")"
        [ "$width" -le 64 ] && [ "$height" -le 64 ] && echo "$w" && return 0
    done
    return 1
}

e2e_wait_tray_icon() {
    e2e_wait "${1:-10}" e2e_tray_icon || e2e_fail "no tray icon"
    e2e_tray_icon
}

# Clicks button $2 (1 left, 2 middle, 3 right) on the launcher's tray icon $1.
e2e_click_tray_icon() {
    case $1 in
        at:*)
            IFS=: read -r _ x y <<<"$1"
            xdotool mousemove "$x" "$y" click "$2"
            ;;
        *) xdotool mousemove --window "$1" 5 5 click "$2" ;;
    esac
}

# How many popup windows show now that could be the tray icon's menu: the
# launcher's own menus under openbox, the panel's under Xfce (it shows an
# icon's menu itself, from the plugin's own process).
e2e_tray_menus() {
    if [ "$E2E_DESKTOP" = xfce ]; then
        xdotool search --onlyvisible --class 'xfce4-panel|wrapper' 2>/dev/null | wc -l
    else
        xdotool search --onlyvisible --classname brennomix 2>/dev/null | wc -l
    fi
}

# Starts the launcher with the given arguments; E2E_LAUNCHER is its pid.
e2e_start_launcher() {
    E2E_LAUNCHER_LOG="$E2E_TMP/launcher.$(date +%s%N).log"
    "$BRENNOMIX_BIN" "$@" >"$E2E_LAUNCHER_LOG" 2>&1 &
    E2E_LAUNCHER=$!
    E2E_PIDS="$E2E_PIDS $E2E_LAUNCHER"
}

# Runs the launcher in the foreground (a second copy) and returns its status.
e2e_run_launcher() {
    timeout 20 "$BRENNOMIX_BIN" "$@" >>"$E2E_TMP/second.log" 2>&1
}

# The id of the visible window whose title is exactly $1, if any.
e2e_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

e2e_has_window() { [ -n "$(e2e_window "$1")" ]; }

e2e_wait_window() {
    e2e_wait "${2:-10}" e2e_has_window "$1" || e2e_fail "no window titled '$1'"
    e2e_window "$1"
}

e2e_wait_no_window() {
    e2e_wait "${2:-10}" sh -c "! xdotool search --onlyvisible --name '^$1\$'" ||
        e2e_fail "window '$1' still shown"
}

# Answers the message box titled "Brennomix" with Enter (closes it where no
# key can be pressed).
e2e_dismiss_message() {
    w=$(e2e_wait_window "Brennomix" "${1:-10}")
    if [ "$E2E_DESKTOP" = weston ]; then
        "$WMCLOSE" "$w"
    else
        xdotool windowactivate --sync "$w" key --clearmodifiers Return
    fi
    e2e_wait 10 sh -c "! xdotool search --onlyvisible --name '^Brennomix\$'" ||
        e2e_fail "message box did not close"
}

# Waits for the message box titled "Brennomix", checks that its text holds
# the fixed string $1 where it can be read (everywhere but weston, which
# takes no keys to copy it), and answers it.
e2e_expect_message() {
    if [ "$E2E_DESKTOP" != weston ]; then
        text=$(e2e_message_text "${2:-10}")
        echo "$text" | grep -qF -- "$1" || e2e_fail "the message does not say '$1': $text"
    fi
    e2e_dismiss_message "${2:-10}"
}

# Waits until window $1 is the active one; weston's headless compositor has
# no keyboard focus to give, so there it only logs that it cannot tell.
e2e_wait_active() {
    if [ "$E2E_DESKTOP" = weston ]; then
        e2e_log "no keyboard focus on the headless compositor: activation not checked"
        return 0
    fi
    active_now() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
    e2e_wait "${2:-5}" active_now "$1" || e2e_fail "window $1 is not the active one"
}

# The text of the message box titled "Brennomix" now shown, as the box
# copies it (Ctrl+C) to the clipboard.
e2e_message_text() {
    w=$(e2e_wait_window "Brennomix" "${1:-10}")
    # Text copied earlier must not pass for this message's.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    copied() {
        xdotool windowactivate --sync "$w" key --clearmodifiers ctrl+c >/dev/null 2>&1
        xclip -o -selection clipboard 2>/dev/null | grep -q .
    }
    e2e_wait 5 copied || e2e_fail "the message could not be copied"
    xclip -o -selection clipboard 2>/dev/null | tr -d '\r'
}

# Keys to a window after making it the active one.
e2e_keys() {
    w=$1
    shift
    # A window that cannot be activated (hidden meanwhile) must not hang the
    # test: the key then goes where the focus is, and the test's checks say.
    timeout 5 xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$@"
}


# Closes a window the way a user does: Alt+F4 to the window manager. On a
# loaded machine the window manager now and then drops the key while it is
# still settling the focus on a window that has just been mapped; the key is
# pressed again when nothing happened: the window is still shown and still
# the active one (a question it asked would be the active window instead).
e2e_close_window() {
    if [ "$E2E_DESKTOP" = weston ]; then
        "$WMCLOSE" "$1"
        return 0
    fi
    for attempt in 1 2 3; do
        e2e_keys "$1" alt+F4
        e2e_wait 3 sh -c "! xwininfo -id '$1' 2>/dev/null | grep -q IsViewable || \
            [ \"\$(xdotool getactivewindow 2>/dev/null)\" != '$1' ]" && return 0
        e2e_log "Alt+F4 went unnoticed (attempt $attempt)"
    done
    return 0
}

# Waits until window $1 has handled every key sent to it so far: F11
# switches "Always on Top", which the window's state shows, unless a
# question or input box took the keyboard meanwhile. Keys are handled in
# order, so a change means every earlier key was handled too. (Press F11
# again to switch it back where that matters.)
e2e_settle() {
    local before
    before=$(xprop -id "$1" _NET_WM_STATE)
    e2e_state_changed() { [ "$(xprop -id "$1" _NET_WM_STATE)" != "$2" ] || e2e_has_window Brennomix; }
    # Keys are ignored for a moment after a menu closed: an F11 lost there
    # is sent again.
    for _ in 1 2 3 4 5; do
        xdotool key --clearmodifiers F11
        e2e_wait 2 e2e_state_changed "$1" "$before" && break
    done
    e2e_state_changed "$1" "$before" || e2e_fail "the launcher did not handle its keys"
    return 0
}

e2e_process_gone() { ! kill -0 "$1" 2>/dev/null; }

e2e_wait_exit() {
    e2e_wait "${2:-10}" e2e_process_gone "$1" || e2e_fail "process $1 did not end"
}

e2e_wait_file() { e2e_wait "${2:-10}" test -e "$1" || e2e_fail "no file $1"; }

# A program named $1 in $E2E_APPS that, each time it runs, adds its name as a
# line to $E2E_MARKS.
e2e_marking_program() {
    E2E_APPS="$E2E_TMP/apps" E2E_MARKS="$E2E_TMP/marks"
    mkdir -p "$E2E_APPS"
    printf '#!/bin/sh\necho %s >>"%s"\n' "$1" "$E2E_MARKS" >"$E2E_APPS/$1"
    chmod +x "$E2E_APPS/$1"
}

# The outer rectangle of window $1, its window manager's frame included:
# "x y width height" in pixels. (xdotool's geometry of a framed window is
# off by the frame's offset, so the X server is asked directly.)
e2e_frame_geometry() {
    info=$(xwininfo -id "$1") || return 1
    x=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(echo "$info" | sed -n 's/^ *Width: *//p')
    h=$(echo "$info" | sed -n 's/^ *Height: *//p')
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    fl=0 fr=0 ft=0 fb=0
    [ -n "$ext" ] && IFS=, read -r fl fr ft fb <<<"$ext"
    echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# Writes a PNG of the screen (or of window $2) to the output folder; not of
# a Wayland compositor, whose Xwayland has no picture of the screen.
e2e_screenshot() {
    [ "$E2E_DESKTOP" = weston ] && return 0
    file="$E2E_OUT/$E2E_NAME-$1.png"
    if [ $# -ge 2 ]; then
        read -r X Y WIDTH HEIGHT <<<"$(e2e_frame_geometry "$2")"
        "$XSHOT" "$file" "$X" "$Y" "$WIDTH" "$HEIGHT" 2>/dev/null
    else
        "$XSHOT" "$file" 2>/dev/null
    fi && e2e_log "screenshot $file"
}

e2e_pass() { e2e_log "PASS"; exit 0; }
