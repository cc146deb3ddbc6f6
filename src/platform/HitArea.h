#pragma once
// Pointer areas in the world. A RectHitArea catches the pointer like a widget (its events go to
// PointerTargets on it or its ancestors) and sorts by layer and order like a sprite.
// A CircleHitArea gets mouse down, and mouse up after a down on it, wherever the pointer then is.
#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/PointerEvents.h"
#include "platform/Rect.h"

namespace platform {

class RectHitArea : public Component {
public:
    Vector2 size{1.0f, 1.0f};    // world units, centred on the object plus offset
    Vector2 offset{0.0f, 0.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool enabled = true;

    Rect worldRect() const;
    std::shared_ptr<Component> clonePlatform() const override;
};

class CircleHitArea : public Component {
public:
    float radius = 0.5f;  // world units
    Vector2 offset{0.0f, 0.0f};
    bool enabled = true;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseUp;

    bool contains(Vector2 world) const;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
