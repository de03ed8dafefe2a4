#!/usr/bin/python3
"""How the launcher reads desktop entries, compared with GLib's
GDesktopAppInfo, whose reading GNOME's menus show: whether the menus show
an entry, under which name (the index's title and what %c becomes), in a
few sessions of other desktops and languages. It reads the entries of the
installed Debian packages and the hand-made ones in desktopentries/.

    compare_desktop_entries.py TOOL

TOOL is the program that prints the launcher's reading (tools/
desktopentries.cpp). Entries where the launcher keeps its own reading on
purpose are left out, and counted:
  - a Type other than Application: the launcher opens a Link's address;
  - an Exec program that is not installed: GLib drops the entry, the
    launcher lists it and says so when it is run;
  - a file GLib's key-file reader refuses whole for one stray line;
  - "1" or "0" for Hidden or NoDisplay, which are "true" or "false";
  - an empty translation of Name, passed over for the next language.
Blanks at the end of a name are not compared: GLib keeps them, the launcher
drops them, and a menu shows neither.
"""
import glob
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_CURRENT_DESKTOP")
SESSIONS = [
    {},
    {"XDG_CURRENT_DESKTOP": "GNOME", "LANG": "de_DE.UTF-8"},
    {"XDG_CURRENT_DESKTOP": "XFCE", "LANGUAGE": "fr:de", "LANG": "en_US.UTF-8"},
    {"XDG_CURRENT_DESKTOP": "ubuntu:GNOME", "LANG": "sr_RS.UTF-8@latin"},
    {"XDG_CURRENT_DESKTOP": "KDE", "LC_ALL": "pt_BR.UTF-8", "LANG": "de_DE.UTF-8"},
    {"XDG_CURRENT_DESKTOP": "LXQt:KDE", "LC_MESSAGES": "sr_RS.UTF-8", "LANG": "de_AT.UTF-8"},
]


def entry_files():
    files = []
    for folder in ("/usr/share/applications", "/usr/local/share/applications",
                   "/etc/xdg/autostart", "/usr/share/xsessions",
                   os.path.join(HERE, "desktopentries")):
        files += sorted(glob.glob(os.path.join(folder, "**", "*.desktop"), recursive=True))
    return files


def glib_reading(files):
    """In the session of this process: one dict a file, as GLib reads it."""
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib

    group = "Desktop Entry"
    languages = GLib.get_language_names()
    out = []
    for path in files:
        kf = GLib.KeyFile()
        try:
            kf.load_from_file(path, GLib.KeyFileFlags.NONE)
        except GLib.Error:
            out.append({"file": path, "skip": "refused by GLib's key-file reader"})
            continue

        def value(key):
            try:
                return kf.get_value(group, key)
            except GLib.Error:
                return None

        if value("Type") != "Application":
            out.append({"file": path, "skip": "not an application"})
            continue
        if any((value(k) or "").strip() in ("0", "1") for k in ("Hidden", "NoDisplay")):
            out.append({"file": path, "skip": "a boolean as 0 or 1"})
            continue
        exec_line = value("Exec")
        if exec_line:
            try:
                program = GLib.shell_parse_argv(exec_line)[1][0]
            except GLib.Error:
                program = None
            if not program or not GLib.find_program_in_path(program):
                out.append({"file": path, "skip": "Exec program not installed"})
                continue
        translations = [value("Name[%s]" % lang) for lang in languages]
        first = next((t for t in translations if t is not None), None)
        if first is not None and first.strip() == "":
            out.append({"file": path, "skip": "an empty translation"})
            continue
        try:
            info = Gio.DesktopAppInfo.new_from_filename(path)
        except TypeError:
            info = None
        if info is None:
            # Left out for what the launcher honours too: TryExec.
            out.append({"file": path, "shown": False, "name": None})
            continue
        out.append({
            "file": path,
            "shown": not info.get_is_hidden() and info.should_show(),
            "name": info.get_name(),
        })
    return out


def session_environment(session):
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(session)
    return env


def json_lines(command, env):
    result = subprocess.run(command, env=env, capture_output=True, text=True, check=True)
    return {line["file"]: line for line in map(json.loads, result.stdout.splitlines())}


def compare(tool, files):
    failures, compared, skipped = [], 0, {}
    for session in SESSIONS:
        env = session_environment(session)
        glib = json_lines([sys.executable, __file__, "--glib"] + files, env)
        ours = json_lines([tool] + files, env)
        where = " ".join("%s=%s" % kv for kv in sorted(session.items())) or "no desktop, C"
        for path in files:
            g, o = glib[path], ours[path]
            if "skip" in g:
                skipped[g["skip"]] = skipped.get(g["skip"], 0) + 1
                continue
            compared += 1
            if g["shown"] != o["shown"]:
                failures.append("%s [%s]: GLib %s it, the launcher %s" % (
                    path, where, "shows" if g["shown"] else "hides",
                    "shows" if o["shown"] else "hides"))
            if g["name"] is None:
                continue
            name = g["name"].rstrip()
            if o["c"] != name:
                failures.append("%s [%s]: %%c is %r, GLib names it %r" % (path, where, o["c"], name))
            if g["shown"] and o["title"] != name:
                failures.append("%s [%s]: titled %r, GLib names it %r" % (
                    path, where, o["title"], name))
    print("%d readings compared over %d files in %d sessions; left out: %s" % (
        compared, len(files), len(SESSIONS),
        ", ".join("%s %d" % kv for kv in sorted(skipped.items())) or "none"))
    for f in failures:
        print("DIFFERS: " + f)
    return not failures and compared > 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--glib":
        for line in glib_reading(sys.argv[2:]):
            print(json.dumps(line))
        return 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return 0 if compare(sys.argv[1], entry_files()) else 1


if __name__ == "__main__":
    sys.exit(main())
