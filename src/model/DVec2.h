#pragma once
// A point of two doubles: overworld positions in tile units, y pointing up. A plain value.
#include <string>

#include "platform/Vec.h"

class Coords;

class DVec2 {
public:
    static constexpr const char* nrbfName = "DVec2";

    double x = 0.0;
    double y = 0.0;

    constexpr DVec2() = default;
    constexpr DVec2(double newx, double newy) : x(newx), y(newy) {}

    void Clear() { x = 0.0; y = 0.0; }
    platform::Vector2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Both parts truncated toward zero, ring 0.
    Coords ToCoords() const;
    // Rounds both parts to whole numbers in place, halves away from zero.
    void TrimTilePos();
    void Debug_Print(const std::string& s) const;

    constexpr bool operator==(const DVec2&) const = default;

    template <class V>
    void nrbfMembers(V& v) {
        v("x", x);
        v("y", y);
    }
};
