#pragma once

#include "core/Ref.h"

#include <string>
#include <utility>

namespace gameplay {

/// One row of a `Form`.
class Control : public Ref {
public:
    const std::string& getId() const { return id_; }
    const std::string& getText() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

protected:
    Control(std::string id, std::string text) : id_(std::move(id)), text_(std::move(text)) {}

    /// Describes the control to Dear ImGui for one frame. Every control begins with its text.
    virtual void submit();

private:
    friend class Form;

    std::string id_;
    std::string text_;
};

/// Text, which may have several lines.
class Label : public Control {
public:
    static RefPtr<Label> create(const std::string& id, const std::string& text) {
        return RefPtr<Label>::adopt(new Label(id, text));
    }

private:
    using Control::Control;
};

/// A number that the user sets by dragging, under a caption.
class Slider : public Control {
public:
    /// Starts at `lowest`. Throws `Error` unless lowest < highest, and both are of an ordinary size.
    static RefPtr<Slider> create(const std::string& id, const std::string& text, float lowest, float highest);

    float getValue() const { return value_; }
    /// Held within the slider's range.
    void setValue(float value);

private:
    Slider(const std::string& id, const std::string& text, float lowest, float highest)
        : Control(id, text), lowest_(lowest), highest_(highest), value_(lowest) {}

    void submit() override;

    float lowest_;
    float highest_;
    float value_;
};

} // namespace gameplay
