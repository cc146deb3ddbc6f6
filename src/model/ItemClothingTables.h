/*
 * Supplies the constant data from which MakeClothing builds an item. Each family pairs one
 * ItemFamily, with the settings its kinds share, and one array of kinds. The maker resolves a
 * category number, finds the row that carries it and scales that row's defence and price by the
 * item's level. New clothing therefore needs a row here, a matching category value in ItemClass
 * and a text for its description code.
 */
#pragma once
// Clothing kinds by family: hats, vests and footwear. Defence is per level; prices ramp 50 % a level.
#include <array>
#include <cstdint>
#include <string_view>

#include "model/ItemMakerRules.h"
#include "tables/SkillLUTClass.h"

struct ClothingKind {
    // Numbered from 1; 0 is taken by Random and must not appear in a row.
    int category;
    std::string_view label;
    int defensePerLevel;
    std::uint8_t speedreduce;
    int skill;  // skill id granted, 0 for none
    // Granted as it stands, whatever the item's level.
    int skillLevel;
    int baseprice;
    // Must match a code known to GetDescriptionString.
    std::int16_t description;
};

namespace clothing_tables {

using T = ItemClass::Types;
using S = ItemClass::Slots;
using A = ItemClass::AttackTypes;
using F = ItemClass::Flags;

constexpr int kClothingRamp = 50;
constexpr int kMobility = SkillLUTClass::MOBILITY;

//                                 type     slot     icon attack   flags
constexpr ItemFamily kHatFamily{T::Hat, S::Head, 36, A::None, F::None};
constexpr ItemFamily kVestFamily{T::Vest, S::Body, 37, A::None, F::None};
constexpr ItemFamily kFootwareFamily{T::Boots, S::Feet, 15, A::None, F::None};

// cat  label               def  spd  skill       lvl  price desc
constexpr std::array<ClothingKind, 2> kHats{{
    {1, "Fur Cap L",         70,  1, 0,           0,   25, 2270},
    {2, "Cowboy Hat L",     100,  1, 0,           0,  100, 2280},
}};

constexpr std::array<ClothingKind, 7> kVests{{
    {1, "Wool Vest L",      150,  5, 0,           0,   75, 2290},
    {2, "Leather Vest L",   280, 10, 0,           0,  120, 2300},
    {3, "Wood Vest L",      380, 10, 0,           0,  250, 2310},
    {4, "Tin Vest L",       490, 25, 0,           0,  390, 2320},
    {5, "Iron Vest L",      720, 35, 0,           0,  490, 2330},
    {6, "Titanium Vest L",  780, 15, 0,           0,  750, 2340},
    {7, "Velkorran Vest L", 950, 12, 0,           0,  750, 2350},
}};

// Moccasins trade defence for mobility: 30 against 50 per level, but skill level 200 against 100.
constexpr std::array<ClothingKind, 3> kFootware{{
    {1, "Leather Shoes L",   50,  1, kMobility, 100,   75, 2360},
    {2, "Moccasins L",       30,  1, kMobility, 200,  105, 2370},
    {3, "Cowboy Boots L",   150,  1, 0,           0,  250, 2380},
}};

}  // namespace clothing_tables
