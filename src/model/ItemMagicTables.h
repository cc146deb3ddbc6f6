/*
 * These constant tables feed the item makers, which either look a row up by its number or draw an
 * entry at random. MakeExplosive derives its draw range from the size of kExplosives, so the
 * categories there must run from 1 without gaps.
 */
#pragma once
// Explosives, consumables, trophies and the skill lists that random scrolls, books and rings
// draw from.
#include <array>
#include <cstdint>
#include <string_view>

#include "model/ItemClass.h"
#include "tables/SkillLUTClass.h"

// The label must end in " L", because the level is appended directly: "Grenade L" becomes "Grenade
// L3".
struct ExplosiveKind {
    int category;
    std::string_view label;
    int baseprice;
    std::int16_t description;
};

struct TrophyKind {
    ItemClass::Types type;
    std::string_view name;
    std::uint8_t icon;
    std::int16_t description;
};

namespace magic_tables {

using L = SkillLUTClass;

// Explosives double in price every level.
constexpr int kExplosiveRamp = 100;

// cat label         price desc
constexpr std::array<ExplosiveKind, 4> kExplosives{{
    {1, "Molotav L",    3, 2210},
    {2, "Dynamite L",   7, 2220},
    {3, "Grenade L",    9, 2230},
    {4, "Firebomb L",  12, 2240},
}};

// type                      name       icon desc
constexpr std::array<TrophyKind, 5> kTrophies{{
    {ItemClass::Types::Pelt,    "Pelt",    38, 2400},
    {ItemClass::Types::Antlers, "Antlers", 39, 2410},
    {ItemClass::Types::Meat,    "Meat",    40, 2420},
    {ItemClass::Types::Teeth,   "Teeth",   41, 2430},
    {ItemClass::Types::Scalp,   "Scalp",   42, 2440},
}};

// The declared count must match the entries: a larger one would leave zeros that can be drawn as
// skill 0.
constexpr std::array<int, 10> kScrollSpells{
    L::BOLT, L::FIRE, L::ICE, L::LIGHTNING, L::EARTHQUAKE, L::METEOR, L::MASSHEAL, L::WALL, L::SHIELD, L::SUMMON,
};

// MakeBook filters this list by tier before it draws.
constexpr std::array<int, 24> kBookSkills{
    L::HEALTH, L::ENERGY, L::SPEED, L::STRENGTH, L::AGILITY, L::AIM, L::LUCK, L::LOCKS,
    L::WEALTH, L::BOLT, L::FIRE, L::ICE, L::LIGHTNING, L::EARTHQUAKE, L::METEOR, L::HEAL,
    L::BLESS, L::WALL, L::SHIELD, L::SUMMON, L::BERSERK, L::SHAPESHIFT_BEAR, L::MOBILITY, L::TOWN_GATE,
};

// Unlike the books, rings can carry MASSHEAL but not SHAPESHIFT_BEAR, MOBILITY or TOWN_GATE.
constexpr std::array<int, 22> kRingSkills{
    L::HEALTH, L::ENERGY, L::SPEED, L::STRENGTH, L::AGILITY, L::AIM, L::LUCK, L::LOCKS,
    L::WEALTH, L::BOLT, L::FIRE, L::ICE, L::LIGHTNING, L::EARTHQUAKE, L::METEOR, L::HEAL,
    L::MASSHEAL, L::BLESS, L::WALL, L::SHIELD, L::SUMMON, L::BERSERK,
};

}  // namespace magic_tables
