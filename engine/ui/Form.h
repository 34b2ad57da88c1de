#pragma once

#include "core/Math.h"
#include "ui/Control.h"

#include <string>
#include <vector>

namespace gameplay {

/// A panel over the picture: a title, and controls from top to bottom. The user can drag it around.
class Form : public Ref {
public:
    /// (x, y) is where its top left corner starts, in window coordinates.
    static RefPtr<Form> create(const std::string& title, int x, int y);

    void addControl(Control* control) { controls_.emplace_back(control); }

    /// The first control with that id, or null.
    Control* getControl(const std::string& id) const;

    /// Shows the form on top of this frame. It takes mouse input for as long as it is drawn.
    void draw();

private:
    friend class FormController;

    Form(const std::string& title, const Vector2& position);

    /// Describes the form to Dear ImGui for one frame.
    void submit();
    bool contains(const Vector2& point) const;

    std::string windowName_;
    Vector2 position_;
    Vector2 size_{0};
    std::vector<RefPtr<Control>> controls_;
};

} // namespace gameplay
