/*
 * Computes the rectangle a mask clips to, ignoring rotation.
 */
#include "platform/SpriteMask.h"

#include <cmath>

namespace platform {

Rect SpriteMask::worldRect() const {
    Vector2 s = object().worldScale();
    Vector2 p = object().worldPosition().xy();
    if (sprite) {
        Vector2 w = sprite->worldSize();
        // Mirrored (negative) scales still give a positive size. With the pivot at 0.25, width 8
        // and the object at x 10, the left edge is 8.
        float sw = w.x * std::fabs(s.x), sh = w.y * std::fabs(s.y);
        return {p.x - sprite->pivot.x * sw, p.y - sprite->pivot.y * sh, sw, sh};
    }
    float sw = size.x * std::fabs(s.x), sh = size.y * std::fabs(s.y);
    return {p.x - sw * 0.5f, p.y - sh * 0.5f, sw, sh};
}

std::shared_ptr<Component> SpriteMask::clonePlatform() const { return std::make_shared<SpriteMask>(*this); }

}  // namespace platform
