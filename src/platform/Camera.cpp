/*
 * Holds the one shared camera and builds a fresh View from its fields on each call, so changes
 * show at once.
 */
#include "platform/Camera.h"

#include <algorithm>

namespace platform {

Camera& Camera::main() {
    static Camera camera;
    return camera;
}

void Camera::setWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
}

View Camera::view() const {
    View v;
    v.outputSize = {static_cast<float>(windowWidth_), static_cast<float>(windowHeight_)};
    v.cameraPosition = position.xy();
    // Zero or a negative size becomes a tiny positive one, so View never gets a zero height.
    v.orthographicSize = orthographicSize > 0.0f ? orthographicSize : 1e-6f;
    return v;
}

Vector3 Camera::worldToScreen(Vector3 world) const {
    Vector2 s = worldToScreen(world.xy());
    return {s.x, s.y, world.z - position.z};
}

}  // namespace platform
