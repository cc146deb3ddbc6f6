/*
 * Carries a widget's rectangle outward step by step: local corners to world, world to the nearest
 * canvas's space, canvas to screen pixels through the current view. Setting a screen position
 * walks the same path backwards. With no canvas above, world coordinates stand in for canvas ones.
 */
#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace platform {

RectTransform& RectTransform::of(Object& o) {
    if (auto* r = o.get<RectTransform>()) return *r;
    return o.add<RectTransform>();
}

Canvas* RectTransform::canvas() const {
    // The walk starts at the object itself, so a widget that carries a Canvas belongs to that one.
    for (Object* o = &object(); o != nullptr; o = o->parent()) {
        if (auto* c = o->get<Canvas>()) return c;
    }
    return nullptr;
}

Rect RectTransform::canvasRect() const {
    Rect l = localRect();
    const Canvas* cv = canvas();
    // Four corners are needed because rotation moves the extremes: a 100 x 100 square turned 45
    // degrees has bounds of about 141 x 141.
    Vector2 corners[4] = {{l.x, l.y}, {l.xMax(), l.y}, {l.x, l.yMax()}, {l.xMax(), l.yMax()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 c : corners) {
        Vector2 w = object().localToWorld(c);
        if (cv != nullptr) w = cv->object().worldToLocal(w);
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::screenRect() const {
    Rect c = canvasRect();
    View v = Canvas::currentView();
    Vector2 a = v.canvasToScreen({c.x, c.y});
    Vector2 b = v.canvasToScreen({c.xMax(), c.yMax()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The test uses the axis-aligned bounds, so for a rotated widget the empty corners count as hits.
bool RectTransform::containsScreenPoint(Vector2 screenPx) const { return screenRect().contains(screenPx); }

void RectTransform::setScreenPosition(Vector2 screenPx) {
    Vector2 c = Canvas::currentView().screenToCanvas(screenPx);
    const Canvas* cv = canvas();
    Vector2 w = cv != nullptr ? cv->object().localToWorld(c) : c;
    Vector3 old = object().worldPosition();
    // The old z is put back, so a move on the screen leaves depth alone.
    object().setWorldPosition({w.x, w.y, old.z});
}

Vector2 RectTransform::screenPosition() const {
    Vector2 w = object().worldPosition().xy();
    const Canvas* cv = canvas();
    Vector2 c = cv != nullptr ? cv->object().worldToLocal(w) : w;
    return Canvas::currentView().canvasToScreen(c);
}

std::shared_ptr<Component> RectTransform::clonePlatform() const { return std::make_shared<RectTransform>(*this); }

}  // namespace platform
