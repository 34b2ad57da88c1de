/*
 * Observes and works the program through the X server alone. capture copies a part of the root
 * window, and fractionOf counts matching pixels in a new capture on every call. sendInput leaves
 * keys and mouse to xdotool, while requestClose posts its message to the windows directly. Nothing
 * is shared between calls: whatever needs a connection opens its own and closes it on return.
 */
#include "Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace orvalis {
namespace {

auto connect() {
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("There is no display. Run the tests with scripts/test.");
    return display;
}

} // namespace

std::vector<Pixel> capture(const Rectangle& area) {
    const auto display = connect();
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    std::vector<Pixel> pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // Expects eight bits per channel with red on top: 0x3C5A28 becomes 60, 90, 40.
            const auto rgb = static_cast<int>(XGetPixel(image, x, y));
            pixels.push_back({rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255});
        }
    }
    XDestroyImage(image);
    return pixels;
}

double fractionOf(const Rectangle& area, const std::function<bool(Pixel)>& test) {
    const std::vector<Pixel> pixels = capture(area);
    return static_cast<double>(std::count_if(pixels.begin(), pixels.end(), test)) / static_cast<double>(pixels.size());
}

void sendInput(const std::string& commands) {
    // Returns when xdotool has ended, which doesn't mean that the program has handled the input,
    // so callers poll for the effect.
    if (std::system(("xdotool " + commands).c_str()) != 0)
        throw std::runtime_error("Failed: xdotool " + commands);
}

bool requestClose() {
    const auto display = connect();
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &windows, &count);
    bool found = false;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // The root's children can include windows that aren't shown; these get no message.
        if (!XGetWindowAttributes(display.get(), windows[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = windows[i];
        event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
        // With an empty event mask the event goes to the client that created the window. It may
        // still be queued here, and closing the connection on return flushes it.
        found = XSendEvent(display.get(), windows[i], False, NoEventMask, &event) != 0;
    }
    XFree(windows);
    return found;
}

} // namespace orvalis
