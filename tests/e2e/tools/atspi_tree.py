#!/usr/bin/python3
"""Prints the accessible tree of the application of process $1 as a screen
reader reads it over AT-SPI, one object a line:

    <depth> TAB <role> TAB <name> TAB <description> TAB <states>

Waits up to $2 seconds (default 15) for the application and its window to
appear on the accessibility bus; exits 1 when they do not.
"""
import sys
import time

import pyatspi

WANTED_STATES = {
    pyatspi.STATE_FOCUSABLE: 'focusable',
    pyatspi.STATE_FOCUSED: 'focused',
    pyatspi.STATE_SHOWING: 'showing',
}


def application(pid):
    # By its process: an application that has just ended may still be
    # listed under the same name.
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        except Exception:  # gone while asked
            continue
    return None


def dump(obj, depth, out):
    if obj is None:
        return
    states = obj.getState()
    shown = ','.join(v for k, v in WANTED_STATES.items() if states.contains(k))
    line = [str(depth), obj.getRoleName(), obj.name or '', obj.description or '', shown]
    out.append('\t'.join(x.replace('\t', ' ').replace('\n', '\\n') for x in line))
    for i in range(obj.childCount):
        dump(obj.getChildAtIndex(i), depth + 1, out)


def main():
    pid = int(sys.argv[1])
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 15
    end = time.monotonic() + timeout
    app = application(pid)
    while app is None and time.monotonic() < end:
        time.sleep(0.2)
        app = application(pid)
    if app is None:
        print('no application of process %d on the accessibility bus' % pid, file=sys.stderr)
        return 1
    out = []
    dump(app, 0, out)
    print('\n'.join(out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
