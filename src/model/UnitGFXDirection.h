#pragma once
// The eight facings of a unit sprite plus "none" and "centre". The unit graphic component names
// this UnitGFXClass::Direction (a using-declaration there); it lives here so that the model's
// angle helpers can take it without the sprite code.
#include <cstdint>

enum class UnitGFXDirection : std::int32_t {
    invalid = 0,
    center = 1,
    up = 2,
    upright = 3,
    right = 4,
    downright = 5,
    down = 6,
    downleft = 7,
    left = 8,
    upleft = 9,
};
