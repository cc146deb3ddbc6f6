// Makers of weapons: knives, brass knuckles, axes, guns, bows, throwing knives and claws.
#include <span>

#include "model/ItemClass.h"
#include "model/ItemWeaponTables.h"

namespace {

using namespace weapon_tables;

// Returns the category the weapon was made as.
template <class Cat, std::size_t N>
int MakeWeapon(ItemClass& item, const ItemFamily& family, const std::array<WeaponKind, N>& kinds, Cat category,
                int lvl, bool stackable) {
    // Kinds are numbered from 1, so the bound passed is one more than their count: the four axes
    // pass 5.
    const int cat = ResolveCategory(category, static_cast<int>(N) + 1);
    // Has to run before item.level is read below, because the name, damage and cost are worked out
    // from the stored level, not from lvl.
    StartFamilyItem(item, family, cat, lvl, stackable);
    const WeaponKind* k = FindKind(std::span<const WeaponKind>(kinds), cat);
    if (k == nullptr) {
        return cat;  // unknown kind: the item stays half made
    }
    const int L = item.level;
    item.name = LevelledName(k->label, L);
    item.range = k->range;
    // Damage is the only statistic scaled here; range, accuracy, critical and defense are copied
    // as they stand. A level 3 Knife does 50 * 3 = 150, while its defense stays 15.
    item.damage = static_cast<std::int16_t>(k->damagePerLevel * L);
    item.accuracy = k->accuracy;
    item.accuracylossperhex = k->accuracylossperhex;
    item.critical = k->critical;
    item.defense = k->defense;
    item.speedreduce = k->speedreduce;
    item.description = k->description;
    item.basecost = ItemClass::CalculateCostForLevel(L, k->baseprice, kWeaponRamp);
    item.SetFlag(k->extra);
    return cat;
}

}  // namespace

// This maker and the similar ones below only pair a family with its table of kinds. They drop the
// returned category, which MakeBow alone needs.
void ItemClass::MakeKnife(Knife_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kKnifeFamily, kKnives, cat, lvl, stackable);
}

void ItemClass::MakeHandWeapon(Hand_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kHandFamily, kHandWeapons, cat, lvl, stackable);
}

void ItemClass::MakeAxe(Axe_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kAxeFamily, kAxes, cat, lvl, stackable);
}

void ItemClass::MakePistol(Pistol_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kPistolFamily, kPistols, cat, lvl, stackable);
}

void ItemClass::MakeRifle(Rifle_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kRifleFamily, kRifles, cat, lvl, stackable);
}

void ItemClass::MakeShotgun(Shotgun_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kShotgunFamily, kShotguns, cat, lvl, stackable);
}

void ItemClass::MakeBow(Bow_Category cat, int lvl, bool stackable) {
    // Tests the category returned, not the one asked for, since MakeWeapon may have resolved the
    // request to another kind. The override must come afterwards because the bow family's values
    // are applied inside that call.
    if (MakeWeapon(*this, kBowFamily, kBows, cat, lvl, stackable) == kArrowCategory) {
        // Arrows keep the bow's identity rule but are their own type and never attack alone.
        type = kArrowOverride.type;
        icon = kArrowOverride.icon;
        attacktype = kArrowOverride.attacktype;
    }
}

void ItemClass::MakeThrowing(Throwing_Category cat, int lvl, bool stackable) {
    MakeWeapon(*this, kThrowingFamily, kThrowing, cat, lvl, stackable);
}

// Claws have no family or kinds table, so each value is set here. Damage and defense both grow
// with the level: level 3 gives 30 and 90.
void ItemClass::MakeClaws(int lvl) {
    type = Types::Claws;
    slot = Slots::Hands;
    icon = 12;
    attacktype = AttackTypes::Claws;
    SetFlag(Flags::Is_Melee | Flags::Cant_Unequip);
    SetID(14);
    // Stored before the name, damage and defense, which are computed from the member and not from
    // the parameter.
    level = static_cast<std::uint8_t>(lvl);
    name = LevelledName("CLAWS L", level);
    range = 1;
    damage = static_cast<std::int16_t>(10 * level);
    accuracy = 90;
    accuracylossperhex = 10;
    critical = 15;
    counter = 15;
    defense = static_cast<std::int16_t>(30 * level);
    speedreduce = 0;
    basecost = 0;
    description = 200;
}
