#pragma once
// A one-line text field. A click focuses it; while focused, desktop typing edits the text; Return,
// a click elsewhere or disabling it ends editing, which runs the end-edit handlers once.
#include <functional>
#include <string>
#include <vector>

#include "platform/Selectable.h"

namespace platform {

class Label;

class TextInput : public Selectable {
public:
    Handle<Label> textLabel;  // shows the text
    std::size_t characterLimit = 0;  // 0: none

    const std::string& text() const { return text_; }
    void setText(std::string t);
    bool isFocused() const { return focused_; }
    void addEndEditHandler(std::function<void(const std::string&)> f) { endEdit_.push_back(std::move(f)); }

    // Gives this field the keyboard, as a click on it does.
    void takeFocus();
    // Keys a focused field keeps to itself: what types a character, Backspace, Delete and Return.
    static bool takesKey(int sdlKey);

    // Called by the pointer system.
    void focus();
    void endEdit();
    void type(std::string_view utf8);
    void backspace();

    bool handles(PointerEvent kind) const override;
    void onPointer(PointerEvent kind, PointerEventData& data) override;
    void onDisable() override;
    std::shared_ptr<Component> clonePlatform() const override;
    // Loses focus when the field stops being interactable.
    void checkStillEditable();

private:
    void show();
    std::string text_;
    bool focused_ = false;
    std::vector<std::function<void(const std::string&)>> endEdit_;
};

}  // namespace platform
