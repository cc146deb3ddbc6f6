/*
 * Holds a field's text and focus flag and passes each edit to the label through show(). Focus
 * comes from a left click or takeFocus(), by way of the pointer system when there is a current
 * frame driver. Without focus, type() and backspace() do nothing; endEdit() drops it and runs the
 * handlers.
 */
#include "platform/TextInput.h"

#include <SDL_keycode.h>

#include "platform/FrameDriver.h"
#include "platform/Label.h"

namespace platform {

void TextInput::setText(std::string t) {
    if (characterLimit > 0 && t.size() > characterLimit) t.resize(characterLimit);
    text_ = std::move(t);
    show();
}

void TextInput::show() {
    if (Label* l = textLabel.get()) l->text = text_;
}

void TextInput::focus() {
    if (!isInteractable() || focused_) return;
    focused_ = true;
    setPressed(true);
}

void TextInput::takeFocus() {
    if (FrameDriver* d = FrameDriver::current()) d->pointer().setFocus(this);
    else focus();
}

bool TextInput::takesKey(int sdlKey) {
    // SDLK_DELETE is 127, just past '~', so the first range is printable ASCII. The keypad range
    // also takes in the keypad's Enter.
    const bool typed = (sdlKey >= SDLK_SPACE && sdlKey < SDLK_DELETE) || (sdlKey >= SDLK_KP_DIVIDE && sdlKey <= SDLK_KP_PERIOD);
    return typed || sdlKey == SDLK_BACKSPACE || sdlKey == SDLK_DELETE || sdlKey == SDLK_RETURN;
}

void TextInput::endEdit() {
    if (!focused_) return;
    // Cleared before the handlers run, so one that ends the edit again, say by disabling the
    // field, returns at once.
    focused_ = false;
    setPressed(false);
    auto handlers = endEdit_;
    for (auto& h : handlers) h(text_);
}

void TextInput::type(std::string_view utf8) {
    if (!focused_) return;
    for (char c : utf8) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and be
        // dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) continue;  // no control characters in a one-line field
        if (characterLimit > 0 && text_.size() >= characterLimit) break;
        text_.push_back(c);
    }
    show();
}

void TextInput::backspace() {
    if (!focused_ || text_.empty()) return;
    // Drop one whole UTF-8 character.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    // For "é" (C3 A9) the loop steps back from A9 to C3, so both bytes go.
    text_.erase(i);
    show();
}

void TextInput::checkStillEditable() {
    if (focused_ && !isInteractable()) endEdit();
}

bool TextInput::handles(PointerEvent kind) const { return kind == PointerEvent::Down || kind == PointerEvent::Click; }

void TextInput::onPointer(PointerEvent kind, PointerEventData& data) {
    if (kind != PointerEvent::Click || data.button != PointerButton::Left) return;
    takeFocus();
}

void TextInput::onDisable() {
    endEdit();
    Selectable::onDisable();
}

std::shared_ptr<Component> TextInput::clonePlatform() const {
    auto c = std::make_shared<TextInput>();
    copySelectableTo(*c);
    c->characterLimit = characterLimit;
    c->text_ = text_;
    return c;
}

}  // namespace platform
