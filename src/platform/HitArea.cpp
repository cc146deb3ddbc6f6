/*
 * Places the pointer areas in the world through their object's transform, so they follow its
 * position and scale.
 */
#include "platform/HitArea.h"

#include <cmath>

namespace platform {

Rect RectHitArea::worldRect() const {
    Vector2 s = object().worldScale();
    Vector2 c = object().localToWorld(offset);
    // A mirrored object has a negative scale; size 2 at scale -1.5 still gives width 3.
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

std::shared_ptr<Component> RectHitArea::clonePlatform() const { return std::make_shared<RectHitArea>(*this); }

bool CircleHitArea::contains(Vector2 world) const {
    Vector2 c = object().localToWorld(offset);
    float r = radius * std::fabs(object().worldScale().x);
    return Vector2::distance(c, world) <= r;
}

// The mouse callbacks are not copied: a clone starts without them.
std::shared_ptr<Component> CircleHitArea::clonePlatform() const {
    auto c = std::make_shared<CircleHitArea>();
    c->radius = radius;
    c->offset = offset;
    c->enabled = enabled;
    return c;
}

}  // namespace platform
