// Waits for a top-level window of the given title and prints the wall-clock time (ms since the
// epoch) of its first painted frame that is not one flat colour. It watches the window's damage
// events rather than asking the program, so the program runs exactly as a user starts it.
// Usage: qln_prva_farba TITLE [TIMEOUT_MS]
// Prints "ready" once it watches, then the time; exits 0, or 1 when nothing was painted in time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

long long teraz_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool ma_titulok(Display* d, Window w, const std::string& titulok) {
    char* meno = nullptr;
    if (!XFetchName(d, w, &meno) || !meno) return false;
    const bool zhoda = titulok == meno;
    XFree(meno);
    return zhoda;
}

// Depth-first: the window manager-less Xvfb puts top-level windows right under the root.
Window najdi(Display* d, Window w, const std::string& titulok) {
    if (ma_titulok(d, w, titulok)) return w;
    Window koren, rodic, *deti = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &koren, &rodic, &deti, &n)) return 0;
    Window najdene = 0;
    for (unsigned int i = 0; i < n && !najdene; ++i) najdene = najdi(d, deti[i], titulok);
    if (deti) XFree(deti);
    return najdene;
}

// A frame counts as painted when a fair share of its pixels differ from the top-left one:
// the empty window before the page's first frame is a single colour.
bool namalovane(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return false;
    XImage* obraz = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!obraz) return false;
    const unsigned long pozadie = XGetPixel(obraz, 0, 0);
    long ine = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x = 0; x < a.width; x += 4)
            if (XGetPixel(obraz, x, y) != pozadie) ++ine;
    XDestroyImage(obraz);
    return ine > (a.width / 4) * (a.height / 4) / 100;
}

int nechyba(Display*, XErrorEvent*) { return 0; }  // the window may vanish between calls

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: qln_prva_farba TITLE [TIMEOUT_MS]\n");
        return 2;
    }
    const std::string titulok = argv[1];
    const long long limit = teraz_ms() + (argc > 2 ? std::atoll(argv[2]) : 20000);
    std::unique_ptr<Display, decltype(&XCloseDisplay)> d(XOpenDisplay(nullptr), XCloseDisplay);
    if (!d) return 2;
    XSetErrorHandler(nechyba);
    int udalost_poskodenia = 0, chyba_poskodenia = 0;
    if (!XDamageQueryExtension(d.get(), &udalost_poskodenia, &chyba_poskodenia)) return 2;
    const Window koren = DefaultRootWindow(d.get());
    XSelectInput(d.get(), koren, SubstructureNotifyMask);
    XSync(d.get(), False);
    // The caller starts the program only now, so that no paint can come before the watch.
    std::printf("ready\n");
    std::fflush(stdout);

    Window okno = 0;
    while (teraz_ms() < limit) {
        bool poskodene = false;
        if (!okno && (okno = najdi(d.get(), koren, titulok))) {
            XDamageCreate(d.get(), okno, XDamageReportNonEmpty);
            XFlush(d.get());
            // It may have been painted before the watch on it began.
            poskodene = true;
        }
        while (XPending(d.get())) {
            XEvent e;
            XNextEvent(d.get(), &e);
            if (okno && e.type == udalost_poskodenia + XDamageNotify) {
                XDamageSubtract(d.get(), reinterpret_cast<XDamageNotifyEvent*>(&e)->damage, None, None);
                poskodene = true;
            }
        }
        if (okno && poskodene && namalovane(d.get(), okno)) {
            std::printf("%lld\n", teraz_ms());
            return 0;
        }
        // Sleep until the X server reports a paint; until the window is there, look again every 2 ms.
        pollfd cakaj{ConnectionNumber(d.get()), POLLIN, 0};
        poll(&cakaj, 1, okno ? 50 : 2);
    }
    return 1;
}
