#!/bin/sh
# Installs the Debian packages the launcher needs to build, run and be
# tested, when any is missing. Uses sudo when not run as root.
set -eu

PACKAGES="cmake ninja-build g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev \
libx11-dev libxcb1-dev xvfb openbox trayer xdotool x11-utils xclip clang-format \
qt6-svg-dev hicolor-icon-theme"
# Wayland sessions: Qt's Wayland plugin (the package depends on it). The
# end-to-end tests' other desktops: Xfce (xfwm4, its panel with a
# StatusNotifierItem tray and xfdesktop, on a session bus of their own) and
# weston's headless compositor with Xwayland; xclip reads the text of the
# launcher's messages.
PACKAGES="$PACKAGES qt6-wayland xfwm4 xfce4-panel xfdesktop4 xfconf dbus-daemon weston xwayland \
xclip"
# A dark desktop palette, the way Xfce gives Qt programs theirs.
PACKAGES="$PACKAGES qt6ct"
# Installing and packaging, and the checks of both: validators for the menu
# entry, the AppStream metadata and the manual page (man-db and mandoc);
# dpkg-shlibdeps (with file) for the package's dependencies, and lintian for
# Debian's own checks of the package (about 130 small packages, a minute
# or two to install).
PACKAGES="$PACKAGES desktop-file-utils appstream man-db mandoc dpkg-dev file lintian"
# The session bus test: a bus of its own (dbus-daemon), one registered with
# the display the way the D-Bus library would start one (dbus-x11), and
# dbus-send to ask a bus who is connected.
PACKAGES="$PACKAGES dbus-daemon dbus-x11 dbus-bin"
# Translations: Qt's LinguistTools for CMake (lupdate, lrelease) and Qt's
# own translations, which the launcher loads beside its own.
PACKAGES="$PACKAGES qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# The screen reader test: the accessibility bus (at-spi2-core, started on
# the test's own session bus) and Python's AT-SPI client, which reads the
# launcher's tree as Orca does (a test only, as above).
PACKAGES="$PACKAGES at-spi2-core python3-pyatspi"
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
PACKAGES="$PACKAGES clang libclang-rt-14-dev"
# The test that compares the reading of desktop entries with GLib's (a
# test only: nothing of Python is on the program's run path).
PACKAGES="$PACKAGES python3-gi gir1.2-glib-2.0"
# "setup.sh bench": the tools the benchmarks compare against and probe
# with, needed by make bench only.
if [ "${1:-}" = bench ]; then
    PACKAGES="$PACKAGES rofi libxdamage-dev libxtst-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "setup: missing packages:$missing; run as root or install sudo" >&2
    exit 1
fi

echo "setup: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
