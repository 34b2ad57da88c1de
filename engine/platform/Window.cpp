/*
 * Opens the window with its OpenGL context, and turns GLFW's callbacks into a queue of input. The
 * callbacks find their `Window` through GLFW's user pointer and append to `input_`; they run
 * inside `pollInput`, which then hands over the whole queue. Pointer position and pressed buttons
 * are kept between events, because each mouse event carries both. A frame is drawn between
 * `beginFrame` and `present`. GLFW must be initialized, and the context made current, before any
 * OpenGL function is loaded.
 */
#include "platform/Window.h"

#include "core/Error.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <cstdlib>
#include <map>
#include <utility>

namespace gameplay {
namespace {

const std::map<int, std::string>& namesByKeyCode() {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> names = {
            {GLFW_KEY_SPACE, "KEY_SPACE"},
            {GLFW_KEY_ESCAPE, "KEY_ESCAPE"},
            {GLFW_KEY_ENTER, "KEY_ENTER"},
            {GLFW_KEY_TAB, "KEY_TAB"},
            {GLFW_KEY_BACKSPACE, "KEY_BACKSPACE"},
            {GLFW_KEY_DELETE, "KEY_DELETE"},
            {GLFW_KEY_LEFT, "KEY_LEFT"},
            {GLFW_KEY_RIGHT, "KEY_RIGHT"},
            {GLFW_KEY_UP, "KEY_UP"},
            {GLFW_KEY_DOWN, "KEY_DOWN"},
            {GLFW_KEY_LEFT_SHIFT, "KEY_SHIFT"},
            {GLFW_KEY_RIGHT_SHIFT, "KEY_SHIFT"},
            {GLFW_KEY_LEFT_CONTROL, "KEY_CONTROL"},
            {GLFW_KEY_RIGHT_CONTROL, "KEY_CONTROL"},
            {GLFW_KEY_LEFT_ALT, "KEY_ALT"},
            {GLFW_KEY_RIGHT_ALT, "KEY_ALT"},
        };
        // Letters and digits are named in a loop: 'A' becomes "KEY_A".
        for (const char symbol : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            names[symbol] = std::string("KEY_") + symbol; // GLFW's codes for these are their ASCII codes.
        // The codes of the function keys are consecutive, so n = 12 gives F1 + 11, which is F12.
        for (int n = 1; n <= 12; ++n)
            names[GLFW_KEY_F1 + n - 1] = "KEY_F" + std::to_string(n);
        return names;
    }();
    return table;
}

/// Shuts GLFW down, and throws with its reason for the last failure.
[[noreturn]] void fail(const std::string& what, const std::string& advice) {
    const char* reason = nullptr;
    glfwGetError(&reason);
    // The reason is copied before GLFW shuts down, since its text belongs to GLFW and dies with
    // it. It is null if GLFW itself had no error, as when GLEW fails.
    const std::string message = what + (reason ? " (" + std::string(reason) + "). " : ". ") + advice;
    glfwTerminate();
    throw Error(message);
}

/// A fatal error exits with the window open. The driver's threads must be idle before it is unloaded.
void finishDrawing() {
    // Once the window has been destroyed no context is current, and there is nothing to wait for.
    if (glfwGetCurrentContext())
        glFinish();
}

Window& windowOf(GLFWwindow* handle) {
    return *static_cast<Window*>(glfwGetWindowUserPointer(handle));
}

} // namespace

std::vector<std::string> Keyboard::keyNames() {
    std::vector<std::string> names;
    // Left and right keys share a name, so "KEY_SHIFT", "KEY_CONTROL" and "KEY_ALT" each appear
    // twice.
    for (const auto& [code, name] : namesByKeyCode())
        names.push_back(name);
    return names;
}

Window::Window(const Properties& settings) {
    constexpr int largestSide = 16384;
    size_ = {settings.getInt("width", 1280, 1, largestSide), settings.getInt("height", 720, 1, largestSide)};

    if (!glfwInit())
        fail("Can't open a display", "Run this on a desktop, or without one under Xvfb: xvfb-run -a orvalis FOLDER");
    // These hints must precede the window's creation. They set a minimum, so the driver may supply
    // a later compatible version.
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 1);
    handle_ = glfwCreateWindow(size_.x, size_.y, settings.getString("title", "Orvalis").c_str(), nullptr, nullptr);
    const std::string advice = "Install a graphics driver that has it, such as Debian's libgl1-mesa-dri.";
    // A constructor that throws runs no destructor, so `fail` has to clean up. Shutting GLFW down
    // also destroys a window that is already open.
    if (!handle_)
        fail("Can't create a window with OpenGL 3.1", advice);
    // GLEW and the swap interval both work on the current context, so this comes before them.
    glfwMakeContextCurrent(handle_);
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK)
        fail("Can't load the functions of OpenGL 3.1", advice);
    // Asks `present` to wait for the display's refresh, which also paces the game loop.
    glfwSwapInterval(1);
    // Exit handlers run in reverse order of registration, so this one runs before those registered
    // while the driver was loading.
    std::atexit(finishDrawing);
    listen();
}

Window::~Window() {
    // GLFW itself is left to the end of the process. Terminating it unloads the graphics driver, and Mesa then leaks.
    glfwDestroyWindow(handle_);
}

void Window::listen() {
    // The callbacks below rely on this pointer. It stays valid because a `Window` can't be copied
    // or moved.
    glfwSetWindowUserPointer(handle_, this);
    glm::dvec2 pointer;
    // GLFW reports the pointer when it moves, so its starting position has to be asked for.
    // Fractions are cut off: 10.9 becomes 10.
    glfwGetCursorPos(handle_, &pointer.x, &pointer.y);
    pointer_ = pointer;

    glfwSetWindowSizeCallback(handle_, [](GLFWwindow* handle, int width, int height) {
        // A minimized window can report zero. Keeping the last size spares callers that divide by
        // it, such as the camera's aspect ratio.
        if (width > 0 && height > 0)
            windowOf(handle).size_ = {width, height};
    });
    glfwSetKeyCallback(handle_, [](GLFWwindow* handle, int code, int /*scancode*/, int action, int /*modifiers*/) {
        const auto key = namesByKeyCode().find(code);
        // A key that is held down gives one press and one release, without the repeats between.
        // Keys outside the table are dropped.
        if (key != namesByKeyCode().end() && action != GLFW_REPEAT)
            windowOf(handle).input_.emplace_back(
                Keyboard::Input{action == GLFW_PRESS ? Keyboard::KEY_PRESS : Keyboard::KEY_RELEASE, key->second});
    });
    glfwSetCursorPosCallback(handle_, [](GLFWwindow* handle, double x, double y) {
        // Stored first, because `queueMouse` reads the position from here.
        windowOf(handle).pointer_ = glm::dvec2(x, y);
        windowOf(handle).queueMouse(Mouse::MOUSE_MOVE);
    });
    glfwSetScrollCallback(handle_, [](GLFWwindow* handle, double /*sideways*/, double notches) {
        windowOf(handle).queueMouse(Mouse::MOUSE_WHEEL, static_cast<float>(notches));
    });
    glfwSetMouseButtonCallback(handle_, [](GLFWwindow* handle, int button, int action, int /*modifiers*/) {
        // `Mouse` has no events for further buttons, so they don't count as held down either.
        if (button > GLFW_MOUSE_BUTTON_MIDDLE)
            return;
        Window& window = windowOf(handle);
        const bool pressed = action == GLFW_PRESS;
        // Updated before queueing, so `anyButtonDown` describes the state after the event. With
        // left (bit 0) and right (bit 1) down the mask is 3; releasing right leaves 1, still
        // nonzero, and queues event 2 * 1 + 1 = 3, `MOUSE_RELEASE_RIGHT_BUTTON`.
        window.buttonsDown_ = pressed ? window.buttonsDown_ | 1U << button : window.buttonsDown_ & ~(1U << button);
        // The events come in pairs, press then release, in GLFW's order of the buttons.
        window.queueMouse(static_cast<Mouse::MouseEvent>(2 * button + (pressed ? 0 : 1)));
    });
}

void Window::queueMouse(Mouse::MouseEvent event, float wheelDelta) {
    input_.emplace_back(Mouse::Input{event, pointer_.x, pointer_.y, wheelDelta, buttonsDown_ != 0});
}

glm::ivec2 Window::sizeInPixels() const {
    glm::ivec2 pixels;
    glfwGetFramebufferSize(handle_, &pixels.x, &pixels.y);
    return pixels;
}

void Window::beginFrame() {
    // Measured anew for each frame, so a resize takes effect at the next one. The viewport needs
    // pixels, which can differ from window coordinates.
    const glm::ivec2 pixels = sizeInPixels();
    glViewport(0, 0, pixels.x, pixels.y);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL); // Lets a sky be drawn on the far plane.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::present() {
    glfwSwapBuffers(handle_);
}

std::vector<WindowInput> Window::pollInput() {
    glfwPollEvents();
    // Leaves an empty queue behind, so each event is delivered once.
    return std::exchange(input_, {});
}

bool Window::isCloseRequested() const {
    return glfwWindowShouldClose(handle_);
}

} // namespace gameplay
