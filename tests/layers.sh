#!/bin/sh
# The layers of src/ use only those below them (base < core < platform <
# windows < program), and every effect on the world outside goes through
# the platform: a source that includes from a layer above its own, or calls
# a process, the desktop's services, D-Bus or X11 outside src/platform,
# fails here with its line.
cd "$(dirname "$0")/../src" || exit 2
status=0
above() {
    layer=$1
    shift
    for up in "$@"; do
        if grep -rn --include='*.h' --include='*.cpp' "#include \"$up/" "$layer"; then
            echo "layers: $layer reaches up into $up" >&2
            status=1
        fi
    done
}
above base core platform windows program
above core platform windows program
above platform windows program
above windows program
if grep -rnE --include='*.h' --include='*.cpp' \
    '#include <(QProcess|QDesktopServices|QtDBus|QDBus[A-Za-z]*|X11/|xcb/)' base core windows program; then
    echo "layers: an effect on the world outside the platform" >&2
    status=1
fi
exit $status
