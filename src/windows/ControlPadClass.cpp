#include "windows/ControlPadClass.h"

#include "platform/SpriteRenderer.h"

namespace {

void Tint(platform::SpriteRenderer* s, float alpha) {
    if (s) s->color = platform::Color(1.0f, 1.0f, 1.0f, alpha);
}

}  // namespace

void ControlPadClass::Init(float pixelwidth, float pixelheight) {
    const float s = (pixelwidth + pixelheight) / 2.0f;
    if (Ptr_Controller) {
        const platform::Vector2 size = Ptr_Controller->drawnSize();
        controllersize = platform::Vector2(s * 0.5f * size.x, s * 0.5f * size.y);
    }
    Show();
}

void ControlPadClass::Show() {
    Tint(Ptr_Controller, 0.5f);
    Tint(Ptr_Knob, 0.5f);
    isactive = true;
}

void ControlPadClass::Hide() {
    Tint(Ptr_Controller, 0.0f);
    Tint(Ptr_Knob, 0.0f);
    isactive = false;
}
