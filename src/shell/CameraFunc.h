#pragma once
// The camera component: fixes the camera at start-up and gives other code the camera for
// converting screen positions.
#include "platform/Object.h"
#include "platform/Vec.h"

namespace platform {
class Camera;
}

class CameraFunc : public platform::Behaviour {
public:
    platform::Object* target = nullptr;  // not used
    platform::Camera* mycam = nullptr;

    void Init(platform::Object* Ptr_GUI);
    // The visible world size: width and height in world units.
    platform::Vector2 GetCameraDimmensions() const;
    void MoveTo(platform::Vector2 pos);
    void MoveBy(platform::Vector2 pos);
    platform::Vector2 FlipYAxis(platform::Vector2 pos) const;
    platform::Vector2 GetClickOrTouchPosition() const;
};
