#pragma once

#include "core/Math.h"
#include "core/Properties.h"
#include "platform/Input.h"

#include <vector>

struct GLFWwindow;

namespace gameplay {

/// The program's one window, and its OpenGL 3.1 context.
class Window {
public:
    /// Takes `title`, `width` and `height` from `settings`. Throws `Error` if no such window can be had.
    explicit Window(const Properties& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In window coordinates, which are larger than pixels on some displays. Never zero.
    glm::ivec2 size() const { return size_; }
    glm::ivec2 sizeInPixels() const;

    /// Clears the picture and sets the state that models are drawn with.
    void beginFrame();
    void present();

    /// The input since the last call, in order.
    std::vector<WindowInput> pollInput();
    bool isCloseRequested() const;

private:
    void listen();
    void queueMouse(Mouse::MouseEvent event, float wheelDelta = 0);

    GLFWwindow* handle_ = nullptr;
    glm::ivec2 size_;
    glm::ivec2 pointer_{0};
    unsigned buttonsDown_ = 0; ///< A bit for each.
    /// Queued, so that no game code runs inside a GLFW callback, where it could not throw.
    std::vector<WindowInput> input_;
};

} // namespace gameplay
