// Makers of explosives, rocks, scrolls, books, skill rings and the plain consumables and trophies.
#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "model/ItemClass.h"
#include "model/ItemMagicTables.h"
#include "model/ItemMakerRules.h"
#include "model/SkillRowOf.h"
#include "platform/Random.h"

namespace {

using namespace magic_tables;

// The upper bound of range is excluded, so a list of 10 gives indexes 0 to 9.
template <std::size_t N>
int DrawFrom(const std::array<int, N>& list) {
    return list[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(N)))];
}

}  // namespace

// Category 0 is drawn from 5 values, the table's 4 kinds plus Random, and a drawn 0 becomes kind
// 1. Stackable already sits in the family flags, hence the false.
void ItemClass::MakeExplosive(Explosive_Category cat, int lvl) {
    static constexpr ItemFamily kFamily{Types::Explosive, Slots::None, 33, AttackTypes::None,
                                        Flags::Stackable | Flags::Usable};
    const int c = ResolveCategory(cat, static_cast<int>(kExplosives.size()) + 1);
    StartFamilyItem(*this, kFamily, c, lvl, false);
    const ExplosiveKind* k = FindKind(std::span<const ExplosiveKind>(kExplosives), c);
    // A category without a row keeps the family values, level and ID but gets no name, skill or
    // price.
    if (k == nullptr) {
        return;
    }
    name = LevelledName(k->label, level);
    AddSkill(SkillLUTClass::ATTACK_EXPLOSIVE, ExplosiveStrength(level));
    basecost = CalculateCostForLevel(level, k->baseprice, kExplosiveRamp);
    description = k->description;
}

// The ID takes the full lvl, while name and strength use the level narrowed to 8 bits.
void ItemClass::MakeRock(int lvl) {
    SetFlag(Flags::Stackable | Flags::Usable);
    description = 2190;
    type = Types::Rock;
    SetID(lvl + static_cast<int>(Types::Rock));
    icon = 35;
    level = static_cast<std::uint8_t>(lvl);
    name = LevelledName("ROCK L", level);
    AddSkill(SkillLUTClass::ATTACK_ROCK, RockStrength(level));
    basecost = 0;
}

// Skill 0 means a random scroll spell. The ID is the skill number alone; the level plays no part
// in it.
void ItemClass::MakeScroll(int skill, int lvl) {
    SetFlag(Flags::Stackable | Flags::Usable);
    if (skill == 0) {
        skill = DrawFrom(kScrollSpells);
    }
    const SkillLUTClass::SkillInfo& row = SkillRowOf(skill);
    SetID(skill);
    type = Types::Scroll;
    icon = 27;
    level = static_cast<std::uint8_t>(lvl);
    name = LevelledName(row.name + " L", level);
    AddSkill(skill, ExplosiveStrength(level));
    // Half as much again for every level; level 0 keeps the tier price.
    long long price = 5 * static_cast<int>(row.level) + 45;
    // A tier 1 spell starts at 50, then costs 75 at level 1, 112 at level 2 and 168 at level 3,
    // each half cut to a whole number. The bound ends the loop before the wide sum can overflow,
    // and the last step may pass it, so the result is clamped below.
    for (int l = 1; l <= level && price < INT32_MAX; ++l) {
        price += price * 50 / 100;
    }
    basecost = static_cast<std::int32_t>(std::min<long long>(price, INT32_MAX));
    description = 50;
}

// The tier limit maxsl filters only the random draw; a skill passed in s is taken whatever its
// tier.
void ItemClass::MakeBook(int s, int maxsl) {
    SetFlag(Flags::Stackable | Flags::Usable);
    if (s == 0) {
        std::vector<int> candidates;
        for (int skill : kBookSkills) {
            if (SkillRowOf(skill).level <= maxsl) {
                candidates.push_back(skill);
            }
        }
        if (candidates.empty()) {
            return;  // nothing of so low a tier: the item keeps only its flags
        }
        s = candidates[static_cast<std::size_t>(
            platform::Random::shared().range(0, static_cast<int>(candidates.size())))];
    }
    const SkillLUTClass::SkillInfo& row = SkillRowOf(s);
    SetID(s);
    type = Types::Book;
    icon = 25;
    // A book's level is the tier of its skill, not a parameter.
    level = row.level;
    name = row.name;
    AddSkill(SkillLUTClass::INCREASESKILL, s == SkillLUTClass::MOBILITY ? 50 : 100);
    AddSkill(s, 100);
    description = 100;
    basecost = 500;
}

// The random draw ignores lvl, so any skill of the list can turn up at any level.
void ItemClass::MakeSkillRing(int skill, int lvl) {
    SetFlag(Flags::Stackable);
    if (skill == 0) {
        skill = DrawFrom(kRingSkills);
    }
    SetID(lvl + skill);
    icon = 9;
    type = Types::Ring;
    slot = Slots::Charm;
    level = static_cast<std::uint8_t>(lvl);
    name = LevelledName(SkillRowOf(skill).ringname + " Ring L", level);
    // A level 4 ring gets defense 20 and asks for 400 points of its skill.
    defense = static_cast<std::int16_t>(5 * level);
    AddSkill(skill, 100 * level);
    basecost = CalculateCostForLevel(level, 200, 50);
    description = 400;
}

// Icon, slot and skills are not touched here, so they keep whatever the item had before the call.
void ItemClass::MakeMiscItem(const std::string& n, Types t, int l, int d, bool stackable, bool useable) {
    if (stackable) {
        SetFlag(Flags::Stackable);
    }
    if (useable) {
        SetFlag(Flags::Usable);
    }
    level = static_cast<std::uint8_t>(l);
    type = t;
    SetID(static_cast<int>(t) + l);
    name = n;
    basecost = CalculateCostForLevel(level, 200, 50);
    description = static_cast<std::int16_t>(d);
}
