/*
 * Each function opens its own connection to the X server and closes it before returning, so the
 * calls share no state: one copies a rectangle of the root window, the other posts a close
 * request.
 */
#include "DisplayPixels.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<std::uint32_t> displayPixels(int x, int y, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    std::vector<std::uint32_t> pixels;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), x, y,
                                  static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap)) {
        pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        // Pixel (column, row) lands at row * width + column: at width 4, (1, 2) is element 9. The
        // mask drops any bits above the low 24.
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row) & 0xffffff));
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

bool askWindowToClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    // True means the request was sent, not that the window has closed.
    return true;
}
