/*
 * Describes a form's rows to Dear ImGui each frame: a plain row is its text, and a slider adds a
 * bar below that writes straight into `value_`.
 */
#include "ui/Control.h"

#include "core/Error.h"

#include <imgui.h>

#include <algorithm>

namespace gameplay {

void Control::submit() {
    ImGui::TextUnformatted(text_.c_str());
}

RefPtr<Slider> Slider::create(const std::string& id, const std::string& text, float lowest, float highest) {
    constexpr float limit = 1e30F; // Dear ImGui subtracts the ends.
    // Written as a negated chain so that NaN, which fails every comparison, throws too.
    if (!(-limit <= lowest && lowest < highest && highest <= limit))
        throw Error("A slider's lowest value must be below its highest, and both within 1e30 of zero.");
    return RefPtr<Slider>::adopt(new Slider(id, text, lowest, highest));
}

void Slider::setValue(float value) {
    // NaN fails the comparison and becomes the lowest value.
    value_ = value > lowest_ ? std::min(value, highest_) : lowest_;
}

void Slider::submit() {
    Control::submit();
    // All sliders share the label "##value", so the address tells them apart.
    ImGui::PushID(this);
    ImGui::SetNextItemWidth(std::max(ImGui::GetContentRegionAvail().x, 160.0F));
    ImGui::SliderFloat("##value", &value_, lowest_, highest_, "%.2f", ImGuiSliderFlags_NoInput);
    ImGui::PopID();
}

} // namespace gameplay
