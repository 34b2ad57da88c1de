#pragma once

#include <functional>
#include <string>
#include <vector>

// The X server of a test, as its user sees and works it. Without a window manager, the window is at the top left.
namespace orvalis {

struct Pixel {
    int red, green, blue;

    bool operator==(const Pixel&) const = default;
};

struct Rectangle {
    int x, y, width, height;
};

std::vector<Pixel> capture(const Rectangle& area);

/// The fraction of the area's pixels that pass `test`.
double fractionOf(const Rectangle& area, const std::function<bool(Pixel)>& test);

/// Real input, as a chain of xdotool commands.
void sendInput(const std::string& commands);

/// What a click on the window's close button does. Returns whether there was a window.
bool requestClose();

} // namespace orvalis
