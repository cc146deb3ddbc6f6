#pragma once
// Base of the controls: enabled and interactable flags and the pressed / disabled look shown on
// the target graphic (the Graphic on the same object unless set).
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"

namespace platform {

class Selectable : public PointerTarget {
public:
    bool enabled = true;
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Enabled, interactable, active and not inside a non-interactable group.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // Puts the look matching the state on the target graphic.
    void refreshLook();

    void onDisable() override;

protected:
    Graphic* target() const;
    void setPressed(bool p);
    void copySelectableTo(Selectable& other) const;

private:
    bool pressed_ = false;
};

}  // namespace platform
