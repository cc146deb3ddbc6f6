#pragma once
// The side of a party and of a unit in battle (one byte in saves).
#include <cstdint>

enum class PartyAlignment : std::uint8_t { none = 0, ally = 1, friend_ = 2, enemy = 3 };
