#pragma once
// The on-screen control pad with which the player walks the party on the map. Pushing, the fade
// and the knob come with the control-pad work; showing and hiding are what the mode switch needs.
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
    float boundingboxradius = 0.0f;
    platform::Vector2 controllersize{};
    float Timer_controller_pushed = 0.0f;
    float Timer_controller_not_pushed = 0.0f;
    float controller_range = 0.5f;
    float angle = 0.0f;
    float drag_distance = 0.0f;
    bool isactive = false;

    void Init(float pixelwidth, float pixelheight);
    void Show();
    void Hide();
};
