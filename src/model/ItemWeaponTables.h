/*
 * Holds the constant data that the weapon makers turn into items. Each family gives the values
 * shared by its weapons, and a matching array lists the kinds within it. MakeWeapon starts an item
 * from the family, looks up the row with the resolved category and copies or scales its numbers.
 * The arrow is the exception: it is built as a kind of the bow family and then partly overwritten
 * from its own family entry.
 */
#pragma once
// Weapon kinds by family: fixed family values and the statistics of each kind.
// Statistics marked "per level" are multiplied by the item's level; prices ramp 50 % a level.
#include <array>
#include <cstdint>
#include <string_view>

#include "model/ItemMakerRules.h"

// The rows are filled by position, and several neighbouring fields share a type, so reordering
// fields here can shift values in the tables without a compile error.
struct WeaponKind {
    // The key FindKind searches for. Number the rows of a table from 1 without gaps, because
    // MakeWeapon derives the highest category from the array's size.
    int category;
    std::string_view label;
    std::uint8_t range;
    int damagePerLevel;
    std::uint8_t accuracy;
    std::uint8_t accuracylossperhex;
    std::uint8_t critical;
    std::int16_t defense;
    std::uint8_t speedreduce;
    int baseprice;
    std::int16_t description;
    ItemClass::Flags extra;
};

namespace weapon_tables {

using T = ItemClass::Types;
using S = ItemClass::Slots;
using A = ItemClass::AttackTypes;
using F = ItemClass::Flags;

constexpr int kWeaponRamp = 50;

//                                   type                 slot      icon  attack         flags
constexpr ItemFamily kKnifeFamily{T::Dagger, S::Hands, 13, A::Dagger, F::Is_Melee};
constexpr ItemFamily kHandFamily{T::Brass_Knuckles, S::Hands, 34, A::Knuckles, F::Is_Melee};
// Two_Handed is left out here because only some axes need it: the Wood Axe and the Battle Axe
// carry it in their own rows.
constexpr ItemFamily kAxeFamily{T::Axe, S::Hands, 16, A::Axe, F::Is_Melee};
constexpr ItemFamily kPistolFamily{T::Pistol, S::Hands, 29, A::Pistol, F::None};
// Two_Handed applies to the whole family, so the rifle rows need no extra flag; shotguns work the
// same way.
constexpr ItemFamily kRifleFamily{T::Rifle, S::Hands, 30, A::Rifle, F::Two_Handed};
constexpr ItemFamily kShotgunFamily{T::Shotgun, S::Hands, 31, A::Shotgun, F::Two_Handed};
constexpr ItemFamily kBowFamily{T::Bow, S::Hands, 23, A::Arrow, F::None};
// Throwing knives attack with the Ninja_Star attack type, although their item type is their own.
constexpr ItemFamily kThrowingFamily{T::Throwing_Knives, S::Hands, 14, A::Ninja_Star, F::None};

// cat  label                 range dmg  acc loss crit def  spd  price desc  extra
constexpr std::array<WeaponKind, 2> kKnives{{
    {1, "Knife L",               1, 50,  80, 10, 10, 15,  0,  12, 2000, F::None},
    {2, "Hunting Knife L",       1, 60,  90, 10, 30, 25,  0,  25, 2010, F::None},
}};

constexpr std::array<WeaponKind, 1> kHandWeapons{{
    {1, "BrassKnuckles L",       1, 50,  90, 10, 10, 25,  0,   6, 2015, F::None},
}};

// A level 2 Tomahawk takes 42 * 2 = 84 damage from its row, while its 45 defense is the same at
// any level.
constexpr std::array<WeaponKind, 4> kAxes{{
    {1, "Hatchet L",             2, 28,  85, 10, 25, 25, 15,  25, 2020, F::None},
    {2, "Wood Axe L",            2, 36,  70, 10, 35, 35, 25,  45, 2040, F::Two_Handed},
    {3, "Tomahawk L",            2, 42,  90, 10, 75, 45, 15,  65, 2050, F::None},
    {4, "Battle Axe L",          2, 75,  82, 10, 60, 65, 30,  75, 2060, F::Two_Handed},
}};

constexpr std::array<WeaponKind, 3> kPistols{{
    {1, "Thunderbust L",         5, 46,  50, 20, 35, 35, 35,   5, 2090, F::None},
    {2, "Derringer L",           5, 22,  70, 10, 20, 15, 15,  22, 2100, F::None},
    {3, "Revolver L",            5, 32,  85, 10, 26, 18, 15,  75, 2110, F::None},
}};

// To add a kind, raise the array size and give the row the next number, here 6. MakeWeapon then
// accepts it without further change, as it takes the count from the array type.
constexpr std::array<WeaponKind, 5> kRifles{{
    {1, "Short Rifle L",         7, 60,  72, 10, 16, 25, 35, 175, 2120, F::None},
    {2, "Lever Action Rifle L",  7, 55,  85, 10, 22, 25, 25, 220, 2130, F::None},
    {3, "Long Rifle L",          9, 70,  90, 10,  5,  0, 35, 225, 2140, F::None},
    {4, "Hunting Rifle L",       9, 75,  95, 10, 25, 35, 25, 300, 2150, F::None},
    {5, "Musket L",              9, 75,  75, 20, 50, 10, 55, 150, 2160, F::None},
}};

constexpr std::array<WeaponKind, 2> kShotguns{{
    {1, "Shotgun L",             5, 75,  70, 30, 70, 10, 25, 300, 2170, F::None},
    {2, "Double Barrel Shotgun L", 5, 95, 65, 30, 80, 10, 35, 375, 2180, F::None},
}};

// The Arrow row's category must stay equal to kArrowCategory below, or MakeBow would no longer
// turn that kind into an arrow.
constexpr std::array<WeaponKind, 2> kBows{{
    {1, "Bow L",                 2, 30,  85,  7, 65,  0,  5, 150, 2070, F::None},
    {2, "Arrow L",               4, 10,   0,  0,  3,  0,  0, 150, 2080, F::None},
}};

constexpr std::array<WeaponKind, 1> kThrowing{{
    {1, "Throwing Knives L",     6,  6,  82,  1, 65,  0, 15,  50, 2285, F::None},
}};

// The Arrow kind of the bow family is its own item type, not a weapon by itself.
constexpr int kArrowCategory = 2;
// MakeBow reads only the type, icon and attack type from this entry. Slot and flags match the bow
// family's, so they need no copying.
constexpr ItemFamily kArrowOverride{T::Arrow, S::Hands, 18, A::None, F::None};


}  // namespace weapon_tables
