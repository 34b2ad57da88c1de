#include "ui/Form.h"

#include "platform/Game.h"
#include "ui/FormController.h"

#include <imgui.h>

namespace gameplay {

// Dear ImGui tells windows apart by what follows "###", and never frees one. With the address as the name, a new form
// takes over the window of one that is gone.
Form::Form(const std::string& title, const Vector2& position)
    : windowName_(title + "###" + std::to_string(reinterpret_cast<uintptr_t>(this))), position_(position) {}

RefPtr<Form> Form::create(const std::string& title, int x, int y) {
    return RefPtr<Form>::adopt(new Form(title, Vector2(x, y)));
}

Control* Form::getControl(const std::string& id) const {
    for (const RefPtr<Control>& control : controls_)
        if (control->getId() == id)
            return control.get();
    return nullptr;
}

void Form::draw() {
    Game::getInstance()->getFormController().show(this);
}

void Form::submit() {
    if (size_ == Vector2(0)) { // For the first time.
        ImGui::SetNextWindowPos({position_.x, position_.y});
        ImGui::SetNextWindowCollapsed(false);
    }
    // A larger form scrolls. Under OpenGL 3.1 it could show more text than Dear ImGui can index.
    ImGui::SetNextWindowSizeConstraints({0, 0}, {1024, 768});
    if (ImGui::Begin(windowName_.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        for (const RefPtr<Control>& control : controls_)
            control->submit();
    position_ = {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    size_ = {ImGui::GetWindowWidth(), ImGui::GetWindowHeight()};
    ImGui::End();
}

bool Form::contains(const Vector2& point) const {
    const Vector2 inside = point - position_;
    return inside.x >= 0 && inside.y >= 0 && inside.x < size_.x && inside.y < size_.y;
}

} // namespace gameplay
