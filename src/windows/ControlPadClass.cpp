/*
 * Turns a held pointer into a direction and draws the pad and its knob to match. Init measures the
 * pad on screen; PointerDown starts a push, and while it lasts Update recomputes Direction each
 * frame through PressController. A lock, set when a push is cut short, keeps new presses out until
 * Release clears it. Update also drives the fading and places the knob from Direction.
 */
#include "windows/ControlPadClass.h"

#include <algorithm>
#include <cmath>

#include "model/UsefulFunctions.h"
#include "platform/Camera.h"
#include "platform/HitArea.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "shell/CameraFunc.h"
#include "shell/GameEngine.h"

namespace {

void Tint(platform::SpriteRenderer* s, float alpha) {
    if (s) s->color = platform::Color(1.0f, 1.0f, 1.0f, alpha);
}

platform::Camera& ScreenCamera() {
    if (GameEngine::Ptr_Camera && GameEngine::Ptr_Camera->mycam) return *GameEngine::Ptr_Camera->mycam;
    return platform::Camera::main();
}

}  // namespace

// Our tiles are one world unit drawn at the camera's scale, not at their pixel size, so the drag
// radius is the hit area's radius in screen pixels as the camera shows it, and the knob travels
// half the pad sprite's half-width at a full push (0.5): it stays inside the ring.
void ControlPadClass::Init(float /*pixelwidth*/, float /*pixelheight*/) {
    const platform::Object& pad = object();
    // Without a hit area boundingboxradius keeps its value, and at 0 PressController yields no
    // push. Example: radius 1.5 at scale 2 is 3 world units, or 120 pixels when the camera shows
    // 40 per unit.
    if (const auto* hit = pad.get<platform::CircleHitArea>()) {
        const platform::Vector3 centre = pad.worldPosition();
        const float worldRadius = hit->radius * std::abs(pad.worldScale().x);
        const platform::Camera& cam = ScreenCamera();
        const platform::Vector3 a = cam.worldToScreen(centre);
        const platform::Vector3 b = cam.worldToScreen(centre + platform::Vector3(worldRadius, 0.0f, 0.0f));
        boundingboxradius = std::abs(b.x - a.x);
    }
    if (Ptr_Controller) {
        const platform::Vector2 drawn = Ptr_Controller->drawnSize();
        const platform::Vector2 scale = pad.worldScale();
        // The drawn size is divided by the pad's scale because the knob is placed in local units;
        // a zero scale counts as 1 to avoid dividing by zero. A width of 4 at scale 2 gives 1, so
        // a push of 0.5 moves the knob by 0.5.
        const float sx = scale.x != 0.0f ? std::abs(scale.x) : 1.0f;
        const float sy = scale.y != 0.0f ? std::abs(scale.y) : 1.0f;
        controllersize = platform::Vector2(0.5f * drawn.x / sx, 0.5f * drawn.y / sy);
    }
    Show();
}

void ControlPadClass::Show() {
    Tint(Ptr_Controller, SHOWN_ALPHA);
    Tint(Ptr_Knob, SHOWN_ALPHA);
    isactive = true;
}

void ControlPadClass::Hide() {
    Tint(Ptr_Controller, 0.0f);
    Tint(Ptr_Knob, 0.0f);
    isactive = false;
}

void ControlPadClass::StopInputAndWaitForRelease() {
    Direction = platform::Vector2(0.0f, 0.0f);
    // The lock is set even when no push is running, unlike in LockTheControllerUntilUp, which then
    // does nothing.
    lockeduntilup = true;
    controllerPushed = false;
    PlaceKnob();
}

void ControlPadClass::LockTheControllerUntilUp() {
    if (!controllerPushed) return;
    controllerPushed = false;
    lockeduntilup = true;
}

void ControlPadClass::PointerDown() {
    if (!lockeduntilup && isactive) controllerPushed = true;
}

void ControlPadClass::PointerUp() { Release(); }

// A disabled pad must not keep a push or a lock, so it is treated as if the pointer had been
// lifted.
void ControlPadClass::onDisable() { Release(); }

void ControlPadClass::Release() {
    Direction = platform::Vector2(0.0f, 0.0f);
    lockeduntilup = false;
    controllerPushed = false;
}

void ControlPadClass::PressController() {
    const platform::Vector3 centre = ScreenCamera().worldToScreen(object().worldPosition());
    const platform::Vector2 pointer = platform::Input::shared().mousePosition();
    const platform::Vector3 point(pointer.x, pointer.y, 0.0f);
    // Depth is dropped so that the angle is measured in the plane of the screen.
    const platform::Vector3 flatCentre(centre.x, centre.y, 0.0f);
    angle = UsefulFunctions::AngleInDegree(flatCentre, point);
    const float dx = pointer.x - centre.x;
    const float dy = pointer.y - centre.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // With a radius of 120 pixels, a drag of 30 gives 0.25, while 90 would give 0.75 and is cut to
    // 0.5.
    drag_distance = boundingboxradius > 0.0f ? std::min(distance / boundingboxradius, controller_range) : 0.0f;
    Direction = UsefulFunctions::PlotPointFromAngle(platform::Vector2(0.0f, 0.0f), angle, drag_distance);
}

void ControlPadClass::Update(float dt) {
    if (controllerPushed) {
        PressController();
        Timer_controller_not_pushed = 0.0f;
        Timer_controller_pushed += dt;
        // Full alpha is reached after 0.25 seconds of pushing. The timer adds up over pushes, so
        // later ones start from where it stood.
        SetAlpha(std::min(FADE_IN_RATE * Timer_controller_pushed, SHOWN_ALPHA));
    } else {
        Timer_controller_not_pushed += dt;
        if (Timer_controller_not_pushed > FADE_OUT_DELAY) {
            // At 1.7 seconds after the push the result is 0.5 - 0.2 = 0.3, and from 2 seconds on
            // it is 0.
            const float fade = SHOWN_ALPHA - std::min(Timer_controller_not_pushed - FADE_OUT_DELAY, SHOWN_ALPHA);
            // The fade only lowers: a pad hidden during it stays hidden.
            const float now = Ptr_Controller ? Ptr_Controller->color.a : fade;
            SetAlpha(std::min(now, fade));
        }
    }
    // Runs on every frame, pushed or not, so the knob returns to the centre once Release has
    // zeroed Direction.
    PlaceKnob();
}

void ControlPadClass::SetAlpha(float a) {
    if (Ptr_Controller) Ptr_Controller->color.a = a;
    if (Ptr_Knob) Ptr_Knob->color.a = a;
}

void ControlPadClass::PlaceKnob() {
    if (Knob) Knob->setLocalPosition(platform::Vector3(Direction.x * controllersize.x, Direction.y * controllersize.y, 0.0f));
}
