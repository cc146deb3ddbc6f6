#pragma once
// The invisible input surface over the battlefield: taps become hex presses and releases of the
// battle controller, drags move a picked unit or scroll the grid.
#include "platform/PointerEvents.h"
#include "platform/Vec.h"

class GridWindow : public platform::PointerTarget {
public:
    bool handles(platform::PointerEvent kind) const override;
    void onPointer(platform::PointerEvent kind, platform::PointerEventData& data) override;

private:
    platform::Vector2 move{0.0f, 0.0f};
};
