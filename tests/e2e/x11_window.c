/* Finds a top-level window by its title and asks it to close, as a window manager would.
 *   x11_window wait  <title> <timeout-ms>   prints the window id once a window has that title
 *   x11_window close <title>                sends WM_DELETE_WINDOW to it
 *   x11_window size  <title>                prints "<width>x<height>"
 *   x11_window count <title>                prints how many windows have that title (0 included)
 *   x11_window icon  <title>                prints the sizes of the window's icon images, e.g. "16x16 32x32"
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Xlib ends returned property data with a zero byte, so strcmp can be used on it directly. Only an
   exact title match counts. A window without a UTF-8 _NET_WM_NAME never matches. */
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

/* Depth-first search that checks the window itself before its children and stops at the first
   match. Returns 0 when nothing matches. */
static Window findWindow(Display* display, Window root, const char* title) {
    Window parent, *children = NULL;
    unsigned int count = 0;
    Window found = 0;
    if (titleMatches(display, root, title))
        return root;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = findWindow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

/* Unlike findWindow, this never stops early, so nested windows with the same title are all
   counted. */
static int countWindows(Display* display, Window root, const char* title) {
    Window parent, *children = NULL;
    unsigned int count = 0;
    int found = titleMatches(display, root, title);
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i)
        found += countWindows(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

/* _NET_WM_ICON holds width, height and width * height pixels for each image, one after another. */
static void printIconSizes(Display* display, Window window) {
    Atom netIcon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(display, window, netIcon, 0, 1L << 24, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        /* Xlib returns format-32 data as an array of long, so it is read as long here. Each image
           is a width and a height followed by that many pixels. For example, 16x16 then 32x32
           moves the index from 0 to 258 and then to 1284. The loop stops at a non-positive size or
           when no full header remains. */
        const long* values = (const long*)data;
        const char* separator = "";
        for (unsigned long at = 0; at + 2 <= count && values[at] > 0 && values[at + 1] > 0;
             at += 2 + (unsigned long)(values[at] * values[at + 1])) {
            printf("%s%ldx%ld", separator, values[at], values[at + 1]);
            separator = " ";
        }
        XFree(data);
    }
    printf("\n");
}

static long nowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    /* The monotonic clock keeps wall-clock changes from moving the wait deadline. */
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: x11_window wait|close|size|count|icon <title> [timeout-ms]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    const char* command = argv[1];
    const char* title = argv[2];
    Window root = DefaultRootWindow(display);
    /* count answers at once without waiting, and prints 0 when no window matches. */
    if (strcmp(command, "count") == 0) {
        printf("%d\n", countWindows(display, root, title));
        XCloseDisplay(display);
        return 0;
    }
    Window window = 0;
    /* Without a timeout argument the deadline is the current time. The loop then searches once,
       sleeps 100 ms and gives up. */
    long deadline = nowMs() + (argc > 3 ? atol(argv[3]) : 0);
    do {
        window = findWindow(display, root, title);
        if (!window)
            usleep(100 * 1000);
    } while (!window && nowMs() < deadline);
    /* Exit code 1 means no window was found. Code 2 is kept for usage errors, a missing display
       and unknown commands. An unknown command is only reported after a window has been found. */
    if (!window) {
        fprintf(stderr, "no window titled \"%s\"\n", title);
        return 1;
    }
    if (strcmp(command, "wait") == 0) {
        printf("0x%lx\n", window);
    } else if (strcmp(command, "size") == 0) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        printf("%dx%d\n", attributes.width, attributes.height);
    } else if (strcmp(command, "icon") == 0) {
        printIconSizes(display, window);
    } else if (strcmp(command, "close") == 0) {
        /* Sends a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, which asks the window to
           close the same way its close button would. Format 32 is needed for the data.l fields.
           XFlush sends the event before the program exits. */
        XEvent event;
        memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    } else {
        fprintf(stderr, "unknown command %s\n", command);
        return 2;
    }
    XCloseDisplay(display);
    return 0;
}
