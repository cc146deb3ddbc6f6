/*
 * Chooses the tint of a control's graphic from its flags and pressed state. setPressed() and
 * onDisable() apply it themselves; after changing a flag or colour directly, call refreshLook().
 */
#include "platform/Selectable.h"

#include "platform/Canvas.h"

namespace platform {

bool Selectable::isInteractable() const {
    return enabled && interactable && object().activeInHierarchy() && CanvasGroup::interactableFor(object());
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

void Selectable::refreshLook() {
    Graphic* g = target();
    if (g == nullptr) return;
    // Disabled wins over pressed.
    g->stateTint = !isInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::setPressed(bool p) {
    pressed_ = p;
    refreshLook();
}

// Without this, a control disabled in mid-press would still count as pressed when it returns.
void Selectable::onDisable() {
    pressed_ = false;
    refreshLook();
}

// targetGraphic is left out, as the handle would point at the source's graphic.
void Selectable::copySelectableTo(Selectable& other) const {
    other.enabled = enabled;
    other.interactable = interactable;
    other.normalColor = normalColor;
    other.pressedColor = pressedColor;
    other.disabledColor = disabledColor;
}

}  // namespace platform
