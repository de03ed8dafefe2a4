// A panel along the top edge of the screen, as a desktop's top panel is: a
// dock window `height` pixels high and `width` wide at the right end, whose
// room the window manager keeps free of other windows: toppanel width height
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: toppanel width height\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const int screenWidth = DisplayWidth(d, DefaultScreen(d));
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), screenWidth - width, 0,
                                         unsigned(width), unsigned(height), 0, 0, 0x303030);
    Atom dock = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each edge's strip.
    long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, screenWidth - width, screenWidth - 1, 0, 0};
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(strut), 4);
    XStoreName(d, w, "panel");
    XMapWindow(d, w);
    for (XEvent e;;) XNextEvent(d, &e);
}
