#pragma once

#include <string>
#include <variant>
#include <vector>

// Positions are in window coordinates, from the top left corner.
namespace gameplay {

struct Keyboard {
    enum KeyEvent { KEY_PRESS, KEY_RELEASE };

    /// A key is known by its name, such as "KEY_A" or "KEY_ESCAPE". These are all the keys that are reported.
    static std::vector<std::string> keyNames();

    struct Input {
        KeyEvent event;
        std::string key;
    };
};

struct Mouse {
    enum MouseEvent {
        MOUSE_PRESS_LEFT_BUTTON,
        MOUSE_RELEASE_LEFT_BUTTON,
        MOUSE_PRESS_RIGHT_BUTTON,
        MOUSE_RELEASE_RIGHT_BUTTON,
        MOUSE_PRESS_MIDDLE_BUTTON,
        MOUSE_RELEASE_MIDDLE_BUTTON,
        MOUSE_MOVE,
        MOUSE_WHEEL,
    };

    struct Input {
        MouseEvent event;
        int x;
        int y;
        float wheelDelta;   ///< In notches; positive is away from the user.
        bool anyButtonDown; ///< After the event.
    };
};

struct Touch {
    enum TouchEvent { TOUCH_PRESS, TOUCH_RELEASE, TOUCH_MOVE };

    struct Input {
        TouchEvent event;
        int x;
        int y;
    };
};

using WindowInput = std::variant<Keyboard::Input, Mouse::Input>;

} // namespace gameplay
