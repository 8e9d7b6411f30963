/* Starts a program and prints the milliseconds until its top-level window with the given title is first
 * painted, as the X server sees it: the first damage to that window while it is mapped. Then ends the
 * program. Every top-level window is watched for damage from its creation, so a paint that comes at once
 * after the window maps is not missed.
 *   first_frame <title> <timeout-ms> <program> [arguments...]
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

static int titleMatches(Display* display, Window window, const char* title) {
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int match = 0;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        match = strcmp((const char*)data, title) == 0;
        XFree(data);
    }
    return match;
}

static int isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

/* A window that goes away while we look at it is not an error here. */
static int ignoreErrors(Display* display, XErrorEvent* event) {
    (void)display;
    (void)event;
    return 0;
}

static void endProgram(pid_t child) {
    int status;
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: first_frame <title> <timeout-ms> <program> [arguments...]\n");
        return 2;
    }
    const char* title = argv[1];
    const double timeoutMs = atof(argv[2]);
    Display* display = XOpenDisplay(NULL);
    int damageEvent, damageError;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "no display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        perror(argv[3]);
        _exit(127);
    }
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
                XDamageSubtract(display, damage->damage, None, None);
                if (isViewable(display, damage->drawable) && titleMatches(display, damage->drawable, title)) {
                    printf("%.1f\n", nowMs() - start);
                    endProgram(child);
                    return 0;
                }
            }
        }
        if (nowMs() - start > timeoutMs || waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "no painted window titled \"%s\"\n", title);
            endProgram(child);
            return 1;
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(connection, &ready);
        struct timeval wait = {0, 5000};
        select(connection + 1, &ready, NULL, NULL, &wait);
    }
}
