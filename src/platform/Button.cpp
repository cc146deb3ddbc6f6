/*
 * Turns left-button pointer events into a pressed state and calls to the click handlers.
 */
#include "platform/Button.h"

namespace platform {

void Button::click() {
    if (!isInteractable()) return;
    // A copy: a handler may add or clear handlers.
    auto handlers = clickHandlers_;
    for (auto& h : handlers) h();
}

bool Button::handles(PointerEvent kind) const {
    return kind == PointerEvent::Down || kind == PointerEvent::Up || kind == PointerEvent::Click;
}

void Button::onPointer(PointerEvent kind, PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    switch (kind) {
        case PointerEvent::Down:
            if (isInteractable()) setPressed(true);
            break;
        case PointerEvent::Up:
            // Not tied to isInteractable(), so a button disabled while held is still released.
            setPressed(false);
            break;
        case PointerEvent::Click:
            click();
            break;
        default:
            break;
    }
}

// The copy gets the Selectable part only; click handlers are not carried over and must be added
// again.
std::shared_ptr<Component> Button::clonePlatform() const {
    auto c = std::make_shared<Button>();
    copySelectableTo(*c);
    return c;
}

}  // namespace platform
