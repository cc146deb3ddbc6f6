#pragma once
// Colours of what a blow shows over the units it strikes: one look for a single attack and a volley.
#include "model/ByteColor.h"

namespace blowtext {

constexpr ByteColor CRITICAL_TINT{255, 0, 0, 150};
constexpr ByteColor CRITICAL_TEXT{255, 160, 20, 255};
constexpr ByteColor DODGE_TEXT{100, 255, 170, 255};
constexpr ByteColor POISONED_TEXT{0, 200, 60, 255};
constexpr ByteColor LEECHED_TEXT{160, 30, 180, 255};

}  // namespace blowtext
