/*
 * Registers the user interface classes; Form, Label and Slider are made through a `create` static,
 * and none has a `new`. Label and Slider list only what they add: getId, getText and setText reach
 * them when registerDerivedClass copies Control's members, so that step must follow these
 * functions.
 */
#include "script/EngineClasses.h"
#include "script/EngineTypes.h"
#include "script/Handlers.h"
#include "ui/Form.h"

namespace gameplay {

using namespace ScriptUtil;

void lua_Control__register() {
    const Functions members = {
        {"getId", method([](Control& control) { return control.getId(); })},
        {"getText", method([](Control& control) { return control.getText(); })},
        {"setText", method([](Control& control, const std::string& text) { control.setText(text); })},
    };
    registerClass("Control", members, nullptr, collect<Control>, {});
}

void lua_Form__register() {
    const auto create = [](const std::string& title, int32_t x, int32_t y) { return Form::create(title, x, y); };
    // addControl names the base class, so a Label or Slider is accepted once it has been linked to
    // Control.
    const Functions members = {
        {"addControl", method([](Form& form, Control& control) { form.addControl(&control); })},
        {"draw", method([](Form& form) { form.draw(); })},
        {"getControl", method([](Form& form, const std::string& id) { return form.getControl(id); })},
    };
    registerClass("Form", members, nullptr, collect<Form>, {{"create", function(create)}});
}

void lua_Label__register() {
    const auto create = [](const std::string& id, const std::string& text) { return Label::create(id, text); };
    registerClass("Label", {}, nullptr, collect<Label>, {{"create", function(create)}});
}

void lua_Slider__register() {
    const auto create = [](const std::string& id, const std::string& text, float lowest, float highest) {
        return Slider::create(id, text, lowest, highest);
    };
    // Handlers copied from Control keep their upvalue, so while a slider's setText runs,
    // handlerName gives "lua_Control_setText".
    const Functions members = {
        {"getValue", method([](Slider& slider) { return slider.getValue(); })},
        {"setValue", method([](Slider& slider, float value) { slider.setValue(value); })},
    };
    registerClass("Slider", members, nullptr, collect<Slider>, {{"create", function(create)}});
}

} // namespace gameplay
