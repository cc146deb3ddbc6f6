/*
 * Moves the view by setting the owning object's position and copying it to the shared camera, and
 * converts pointer positions; Init must run first, since the other methods use mycam unchecked.
 */
#include "shell/CameraFunc.h"

#include "platform/Camera.h"
#include "platform/Input.h"

void CameraFunc::Init(platform::Object* /*Ptr_GUI*/) {
    // The window is portrait by construction; there is no rotation to switch off.
    mycam = &platform::Camera::main();
    object().setLocalPosition(platform::Vector3(0.0f, 0.0f, -10.0f));
    mycam->position = object().localPosition();
}

// The orthographic size is half the visible height: a size of 8 gives a height of 16.
platform::Vector2 CameraFunc::GetCameraDimmensions() const {
    return platform::Vector2(mycam->orthographicSize * platform::Camera::kAspect * 2.0f, mycam->orthographicSize * 2.0f);
}

// Keeps z, so the camera stays at the depth Init gave it.
void CameraFunc::MoveTo(platform::Vector2 pos) {
    object().setLocalPosition(platform::Vector3(pos.x, pos.y, object().localPosition().z));
    mycam->position = object().localPosition();
}

void CameraFunc::MoveBy(platform::Vector2 pos) {
    MoveTo(object().localPosition().xy() + pos);
}

// With 960 pixels of height, y 100 becomes 860.
platform::Vector2 CameraFunc::FlipYAxis(platform::Vector2 pos) const {
    return platform::Vector2(pos.x, static_cast<float>(mycam->pixelHeight()) - pos.y);
}

platform::Vector2 CameraFunc::GetClickOrTouchPosition() const {
    return mycam->screenToWorld(platform::Input::shared().mousePosition());
}
