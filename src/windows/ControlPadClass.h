#pragma once
// The on-screen control pad with which the player walks the party on the map: held down, it turns
// the pointer's offset from its centre into a push of at most controller_range, which the map
// reads from Direction. It fades in while used and out after a pause.
#include "platform/Object.h"
#include "platform/Vec.h"

namespace platform {
class SpriteRenderer;
}

class ControlPadClass : public platform::Behaviour {
public:
    // Set in the scene.
    platform::SpriteRenderer* Ptr_Controller = nullptr;
    platform::SpriteRenderer* Ptr_Knob = nullptr;
    platform::Object* Knob = nullptr;

    platform::Vector2 Direction{};
    bool controllerPushed = false;
    bool GameIsPaused = false;
    bool lockeduntilup = false;
    float boundingboxradius = 0.0f;  // screen pixels of drag that count as a push of 1
    platform::Vector2 controllersize{};
    float Timer_controller_pushed = 0.0f;
    float Timer_controller_not_pushed = 0.0f;
    float controller_range = 0.5f;
    float angle = 0.0f;
    float drag_distance = 0.0f;
    bool isactive = false;

    static constexpr float FADE_IN_RATE = 2.0f;     // alpha per second of the first push
    static constexpr float SHOWN_ALPHA = 0.5f;
    static constexpr float FADE_OUT_DELAY = 1.5f;   // seconds after a release

    // The map's tile size in pixels; our screen scale comes from the camera instead (see the .cpp).
    void Init(float pixelwidth, float pixelheight);
    void Show();
    void Hide();
    // Ends a push and ignores the pointer until it is lifted (a dialog box opening while walking).
    void StopInputAndWaitForRelease();
    void LockTheControllerUntilUp();

    // Pointer handlers of the pad's hit area.
    void PointerDown();
    void PointerUp();

    void PressController();
    void Update(float dt) override;
    void onDisable() override;

private:
    void SetAlpha(float a);
    void Release();
    void PlaceKnob();
};
