// The Put_ operations of a slot: the item factory's entry point by item type, gold, treasure,
// random loot and class equipment.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/ItemLUTClass.h"
#include "model/ItemMagicTables.h"
#include "model/ItemMakerRules.h"
#include "model/ItemSlotClass.h"
#include "platform/Random.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using T = ItemClass::Types;

// The twelve kinds of random equipment, in draw order.
constexpr std::array<T, 12> kRandomEquipment{
    T::Dagger, T::Boots, T::Axe, T::Arrow, T::Bow, T::Brass_Knuckles,
    T::Throwing_Knives, T::Rifle, T::Pistol, T::Shotgun, T::Hat, T::Vest,
};

// Serves both as the treasure number that Put_Random_Treasure matches and as the ID it stamps on
// the meat it makes.
constexpr int kMeatTreasure = 1001;

// Builds the item of `type` into `item`; false for a type the factory does not make.
bool BuildItem(ItemClass& item, T type, int category, int lvl) {
    constexpr bool stackable = true;  // weapons and clothing always stack
    switch (type) {
        case T::Gold:
            // Only type and icon are set here. The amount is not part of the item: Put_Item stores
            // it as the slot's number.
            item.type = T::Gold;
            item.icon = 1;
            return true;
        case T::Medkit:
        case T::Canteen: {
            const bool medkit = type == T::Medkit;
            // This call must come before the skill, cost and icon lines: they read item.level, not
            // lvl, and so work from what the call left in the item.
            item.MakeMiscItem(LevelledName(medkit ? "Medkit L" : "Canteen L", static_cast<std::uint8_t>(lvl)), type, lvl,
                              medkit ? 2450 : 2460, true, true);
            // Strength grows linearly with the level, so a level 3 medkit heals with 1200 and a
            // level 3 canteen gets 1200 of RESTOREMAGIC.
            item.AddSkill(medkit ? SkillLUTClass::HEAL : SkillLUTClass::RESTOREMAGIC, 400 * item.level);
            item.basecost = ItemClass::CalculateCostForLevel(item.level, medkit ? 30 : 10, 50);
            item.icon = medkit ? 43 : 44;
            return true;
        }
        case T::Ring: item.MakeSkillRing(0, lvl); return true;
        case T::Claws: item.MakeClaws(lvl); return true;
        case T::Dagger: item.MakeKnife(static_cast<ItemClass::Knife_Category>(category), lvl, stackable); return true;
        case T::Axe: item.MakeAxe(static_cast<ItemClass::Axe_Category>(category), lvl, stackable); return true;
        case T::Arrow: item.MakeBow(ItemClass::Bow_Category::Arrow, lvl, stackable); return true;
        case T::Bow: item.MakeBow(ItemClass::Bow_Category::Bow, lvl, stackable); return true;
        case T::Book: item.MakeBook(0, lvl); return true;
        case T::Scroll: item.MakeScroll(0, lvl); return true;
        case T::Throwing_Knives:
            item.MakeThrowing(static_cast<ItemClass::Throwing_Category>(category), lvl, stackable);
            return true;
        case T::Pistol: item.MakePistol(static_cast<ItemClass::Pistol_Category>(category), lvl, stackable); return true;
        case T::Rifle: item.MakeRifle(static_cast<ItemClass::Rifle_Category>(category), lvl, stackable); return true;
        case T::Shotgun:
            item.MakeShotgun(static_cast<ItemClass::Shotgun_Category>(category), lvl, stackable);
            return true;
        case T::Explosive: item.MakeExplosive(static_cast<ItemClass::Explosive_Category>(category), lvl); return true;
        case T::Brass_Knuckles:
            item.MakeHandWeapon(static_cast<ItemClass::Hand_Category>(category), lvl, stackable);
            return true;
        case T::Rock: item.MakeRock(lvl); return true;
        case T::Hat: item.MakeHat(static_cast<ItemClass::Hat_Category>(category), lvl, stackable); return true;
        case T::Vest: item.MakeVest(static_cast<ItemClass::Vest_Category>(category), lvl, stackable); return true;
        case T::Boots:
            item.MakeFootware(static_cast<ItemClass::Footware_Category>(category), lvl, stackable);
            return true;
        case T::Pelt:
        case T::Antlers:
        case T::Meat:
        case T::Teeth:
        case T::Scalp:
            // Trophies come from a table searched by type. The caller's category and lvl are
            // ignored, and level 1 is passed for each of them.
            for (const TrophyKind& t : magic_tables::kTrophies) {
                if (t.type == type) {
                    item.MakeMiscItem(std::string(t.name), type, 1, t.description, true, false);
                    item.icon = t.icon;
                }
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

// Both ends are inclusive. The shared generator's range leaves out its upper bound, hence the
// added one: Roll(1, 100) can give 1 and 100.
int ItemSlotClass::Roll(int lo, int hi) {
    return platform::Random::shared().range(lo, hi + 1);
}

// Builds the gold item directly instead of through Put_Item, so it gets a name here. The amount is
// kept in number, never in the item.
void ItemSlotClass::Put_Gold(int amount) {
    Clear();
    item = std::make_unique<ItemClass>();
    item->type = ItemClass::Types::Gold;
    item->name = "GOLD";
    number = amount;
}

// Rolls a level first and then an amount between 3 and 30 times that level: level 2 gives 6 to 60
// gold. The call with 0 only sets up the item, and its number is overwritten below.
void ItemSlotClass::Put_Gold(int lvlmin, int lvlmax) {
    Put_Gold(0);
    int L = Roll(lvlmin, lvlmax);
    number = Roll(3 * L, 30 * L);
}

// Fills the slot through BuildItem and stores num as the stack count. The item is built aside and
// moved in only on success, so for a type the factory does not make the slot stays as Clear left
// it and the result is false. The previous content is gone in either case. The category is cast to
// the enum of the chosen type, and types without kinds ignore it.
bool ItemSlotClass::Put_Item(ItemClass::Types type, int category, int lvl, int num, bool /*rareOK*/,
                             int /*rarechance*/) {
    Clear();
    auto made = std::make_unique<ItemClass>();
    if (!BuildItem(*made, type, category, lvl)) {
        return false;
    }
    item = std::move(made);
    number = num;
    return true;
}

void ItemSlotClass::Put_Random_Item(int lvlmin, int lvlmax) {
    Clear();
    // Four times in five the slot gets equipment. The remaining 20 % is split seven to three, so
    // overall a medkit comes up 14 % of the time and a canteen 6 %.
    if (Roll(1, 100) > 20) {
        Put_Random_Equip(lvlmin, lvlmax, false, 0);
        return;
    }
    int k = Roll(1, 10);
    int lvl = Roll(lvlmin, lvlmax);
    int count = Roll(1, 5);
    // Only these consumables come in stacks of 1 to 5; Put_Random_Equip gives a single piece.
    Put_Item(k <= 7 ? T::Medkit : T::Canteen, 0, lvl, count);
}

// Each of the twelve types is equally likely. Category 0 names no row of the weapon tables, which
// number their kinds from 1, so picking the concrete kind is left to the item's maker.
void ItemSlotClass::Put_Random_Equip(int lvlmin, int lvlmax, bool /*rare*/, int /*rarechance*/) {
    Clear();
    // Roll can return its upper bound, so the last index is passed, not the size.
    T type = kRandomEquipment[static_cast<std::size_t>(Roll(0, static_cast<int>(kRandomEquipment.size()) - 1))];
    int lvl = Roll(lvlmin, lvlmax);
    Put_Item(type, 0, lvl, 1);
}

// The two chances are rolled one after the other, so itemchance applies only to what nothingchance
// lets through. With 10 and 30 the slot stays empty 10 % of the time, holds an item 27 % and gold
// 63 %.
void ItemSlotClass::Put_Random_GoldOrItem(int nothingchance, int itemchance, int lvlmin, int lvlmax) {
    Clear();
    if (Roll(1, 100) <= nothingchance) {
        return;
    }
    if (Roll(1, 100) > itemchance) {
        Put_Gold(lvlmin, lvlmax);
    } else {
        Put_Random_Item(lvlmin, lvlmax);
    }
}

// The treasure number selects the content: 1 to 6 is itself the level of a random gold or item
// roll, while 10, 11, 13 and kMeatTreasure name fixed kinds. Any other number leaves the slot
// cleared.
void ItemSlotClass::Put_Random_Treasure(int treasure) {
    Clear();
    if (treasure >= 1 && treasure <= 6) {
        Put_Random_GoldOrItem(10, 30, treasure, treasure);
    } else if (treasure == 10 || treasure == 13) {
        item = std::make_unique<ItemClass>();
        // The book is made without Put_Item, so the count has to be set by hand below. Treasure 10
        // gives a level 1 book and 13 a level 5 one.
        item->MakeBook(0, treasure == 10 ? 1 : 5);
        number = 1;
    } else if (treasure == 11) {
        Put_Random_Equip(5, 5, false, 0);
    } else if (treasure == kMeatTreasure) {
        Put_Item(T::Meat, 0, 1, 1);
        // Must follow Put_Item, which puts a new item in the slot. BuildItem accepts Meat, so item
        // is set at this point.
        item->SetID(kMeatTreasure);
    }
}

// Draws one generic entry with a probability proportional to its chances, by listing each entry
// that many times and picking evenly. Chances of 3 and 1 make a pool of four, so the first entry
// wins 75 % of the time. Entries of another type, or with chances of 0 or less, are never picked.
// The pool points into list, which must stay unchanged during the call.
void ItemSlotClass::FillFromClassEquipList(const std::vector<UnitClassLUTClass::ClassEquipment>& list,
                                           int minlevel, int maxlevel, bool /*rareok*/) {
    Clear();
    std::vector<const UnitClassLUTClass::ClassEquipment*> pool;
    for (const auto& entry : list) {
        if (entry.type == UnitClassLUTClass::ClassEquipment::TYPE_GENERIC) {
            for (int i = 0; i < entry.chances; ++i) {
                pool.push_back(&entry);
            }
        }
    }
    if (pool.empty()) {
        return;  // a list without a generic weighted entry gives nothing
    }
    const auto* pick = pool[static_cast<std::size_t>(Roll(0, static_cast<int>(pool.size()) - 1))];
    int lvl = Roll(minlevel, maxlevel);
    Put_Item(pick->itemtype, pick->cat, lvl, 1);
}

// Takes the item out of the local lookup result, together with the count stored beside it. An
// index that yields no item leaves the slot cleared.
void ItemSlotClass::Put_Unique_Item(int index) {
    Clear();
    ItemLUTClass::UniqueInfoClass unique = ItemLUTClass::GetUniqueItem(index);
    if (unique.item) {
        item = std::move(unique.item);
        number = unique.number;
    }
}
