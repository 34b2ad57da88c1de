#include "ui/Form.h"

#include "platform/Game.h"
#include "ui/FormController.h"

#include <imgui.h>

namespace gameplay {

Form::Form(const std::string& title, const Vector2& position) : position_(position) {
    // Dear ImGui tells windows apart by what follows "###", and doesn't show it.
    static unsigned formsMade = 0;
    windowName_ = title + "###" + std::to_string(formsMade++);
}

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
    ImGui::SetNextWindowPos({position_.x, position_.y}, ImGuiCond_Once);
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
