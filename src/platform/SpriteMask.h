#pragma once
// A rectangular mask. Renderers bound to it (Renderable::mask) whose sorting order lies in
// (backSortingOrder, frontSortingOrder] are clipped to its rectangle; others draw whole.
#include <memory>

#include "platform/Object.h"
#include "platform/Rect.h"
#include "platform/Sprite.h"

namespace platform {

class SpriteMask : public Component {
public:
    // The mask's shape: the sprite's rectangle at the object's transform, or size (world units)
    // centred on the object when no sprite is given.
    std::shared_ptr<Sprite> sprite;
    Vector2 size{1.0f, 1.0f};
    int frontSortingOrder = 0;
    int backSortingOrder = -1;
    bool enabled = true;

    bool covers(int sortingOrder) const { return sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder; }
    Rect worldRect() const;

    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
