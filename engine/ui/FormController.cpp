/*
 * Collects the forms asked for during a frame, draws them with Dear ImGui, and decides which mouse
 * events belong to them. `show` fills a list that `render` takes over and empties, so a form has
 * to be shown again for each frame. `mouseEvent` tests the pointer against the forms last drawn
 * and queues its state, and each `render` consumes one queued state.
 */
#include "ui/FormController.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <utility>

namespace gameplay {
namespace {

/// What Dear ImGui takes to mean that there is no pointer.
constexpr Vector2 nowhere(-FLT_MAX, -FLT_MAX);

} // namespace

FormController::FormController() {
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // Leaves no file in the game's folder.
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = style.GrabRounding = 3;
    style.WindowBorderSize = 0;
    style.Colors[ImGuiCol_WindowBg] = {0.05F, 0.08F, 0.12F, 0.78F};
    ImGui_ImplOpenGL3_Init("#version 140");
}

FormController::~FormController() {
    // The backend keeps its data in the context, so it has to go first.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

void FormController::show(Form* form) {
    if (std::find(requested_.begin(), requested_.end(), form) == requested_.end())
        requested_.emplace_back(form);
}

void FormController::render(const Window& window) {
    ImGuiIO& io = ImGui::GetIO();
    // This comes before the early return, so the queue also drains while no form is shown.
    if (!pointerStates_.empty()) {
        io.MousePos = {pointerStates_.front().position.x, pointerStates_.front().position.y};
        io.MouseDown[ImGuiMouseButton_Left] = pointerStates_.front().pressed;
        pointerStates_.pop_front();
    }
    onScreen_ = std::exchange(requested_, {});
    if (onScreen_.empty())
        return;

    const Vector2 size = window.size();
    const Vector2 scale = Vector2(window.sizeInPixels()) / size;
    io.DisplaySize = {size.x, size.y};
    io.DisplayFramebufferScale = {scale.x, scale.y};
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    for (const RefPtr<Form>& form : onScreen_)
        form->submit();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool FormController::mouseEvent(const Mouse::Input& input) {
    const Vector2 position(input.x, input.y);
    // `dragging_` still describes the previous event here. A first press can therefore choose the
    // owner, and the release that ends the drag still goes to that owner.
    if (!dragging_)
        formsHavePointer_ = std::any_of(onScreen_.begin(), onScreen_.end(),
                                        [&](const RefPtr<Form>& form) { return form->contains(position); });
    dragging_ = input.anyButtonDown;

    const bool wasPressed = pressed_;
    if (input.event == Mouse::MOUSE_PRESS_LEFT_BUTTON || input.event == Mouse::MOUSE_RELEASE_LEFT_BUTTON)
        pressed_ = formsHavePointer_ && input.event == Mouse::MOUSE_PRESS_LEFT_BUTTON;
    queue({formsHavePointer_ ? position : nowhere, pressed_, pressed_ == wasPressed});
    return formsHavePointer_;
}

void FormController::queue(const Pointer& pointer) {
    // Only neighbouring moves merge: press, move to 10, move to 20, release leaves three states,
    // without the move to 10.
    if (pointer.onlyMoved && !pointerStates_.empty() && pointerStates_.back().onlyMoved)
        pointerStates_.pop_back();
    pointerStates_.push_back(pointer);
}

} // namespace gameplay
