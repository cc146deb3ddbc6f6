/*
 * Plain value rectangles kept as a corner plus a size, from which far edges, centre, hit test and
 * overlap are worked out on demand.
 */
#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (y up) unless a caller says otherwise.
#include <algorithm>

#include "platform/Vec.h"

namespace platform {

struct Rect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Edges count as inside, so a point on the border shared by two rectangles is in both.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Rectangles apart give zero size, not a negative one: x 0..10 against 20..30 gives x0 20, x1
    // 10, w 0.
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

struct RectInt {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace platform
