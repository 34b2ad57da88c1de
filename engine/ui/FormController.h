#pragma once

#include "platform/Window.h"
#include "ui/Form.h"

#include <deque>
#include <vector>

namespace gameplay {

/// Draws the forms with Dear ImGui, and gives them the mouse input that is theirs.
class FormController {
public:
    FormController();
    ~FormController();
    FormController(const FormController&) = delete;
    FormController& operator=(const FormController&) = delete;

    /// Has the next `render` draw the form.
    void show(Form* form);
    void render(const Window& window);

    /// Returns whether the event belongs to a form. A drag belongs, all the way, to whatever it began on.
    bool mouseEvent(const Mouse::Input& input);

private:
    struct Pointer {
        Vector2 position;
        bool pressed;
        bool onlyMoved;
    };

    void queue(const Pointer& pointer);

    std::vector<RefPtr<Form>> requested_; ///< For the frame being made.
    std::vector<RefPtr<Form>> onScreen_;  ///< In the frame that the user sees.
    /// Dear ImGui samples the pointer once a frame. It is fed one state at a time, so that it sees where each press
    /// and release happened however slow the frames are.
    std::deque<Pointer> pointerStates_;
    bool dragging_ = false;
    bool formsHavePointer_ = false;
    bool pressed_ = false;
};

} // namespace gameplay
