#pragma once
// An integer cell or hex coordinate with the ring a hex search found it at. (-1, -1) is no cell.
// A plain value: holders that must see later changes keep a reference to the owner's Coords.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vec.h"

class DVec2;

class Coords {
public:
    static constexpr const char* nrbfName = "Coords";

    enum class Axis : std::int32_t { x = 0, y = 1, z = 2 };

    std::int32_t x = -1;
    std::int32_t y = -1;
    std::int32_t r = 0;

    constexpr Coords() = default;
    constexpr Coords(int newx, int newy, int ring = 0) : x(newx), y(newy), r(ring) {}

    // (0, 0, 0): a valid cell, unlike a fresh Coords.
    void Clear() { x = 0; y = 0; r = 0; }
    platform::Vector2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    DVec2 ToDVec2() const;
    // The centre of the cell.
    platform::Vector2 ToFloatTileCoord() const { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }
    constexpr bool IsValid() const { return x != -1 && y != -1; }
    // Keeps the first entry of each (x, y) cell, in order; r is not compared.
    static void RemoveDuplicates(std::vector<Coords>& list);
    void Debug_Print(const std::string& s) const;

    constexpr bool operator==(const Coords&) const = default;
    constexpr bool SameCell(const Coords& o) const { return x == o.x && y == o.y; }

    template <class V>
    void nrbfMembers(V& v) {
        v("x", x);
        v("y", y);
        v("r", r);
    }
};
