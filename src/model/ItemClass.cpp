/*
 * Edits and queries one item record: flag bits are tested and changed as masks, skills are merged
 * into a fixed row of slots, and prices grow from a base by level and by skill. A maker such as
 * MakeClothing takes basecost from CalculateCostForLevel and then calls AddSkill.
 * AddCostBonusFromSkills reads both results, so it has to run after the price and the skills are
 * set. CanUse depends on the slot order that AddSkill produced, because it looks at the first
 * slot.
 */
#include "model/ItemClass.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/ItemLUTClass.h"
#include "model/SkillRowOf.h"
#include "model/ItemTypeWords.h"
#include "platform/Log.h"

void ItemClass::CopyItem(const ItemClass& itemtocopy) {
    // Plain value copy: the skills array is held by value, so the copy shares nothing.
    *this = itemtocopy;
}

bool ItemClass::CheckFlag(Flags f) const {
    auto bits = static_cast<std::uint8_t>(f);
    // A combined mask passes when all of its bits are set, not just one of them. Flags::None
    // passes for any item.
    return (static_cast<std::uint8_t>(flags) & bits) == bits;
}

void ItemClass::SetFlag(Flags f) {
    flags = flags | f;
}

void ItemClass::RemoveFlag(Flags f) {
    // Clears the given bits and keeps the rest: flags 6 without Stackable (2) leaves 4, Usable.
    flags = static_cast<Flags>(static_cast<std::uint8_t>(flags) & ~static_cast<std::uint8_t>(f));
}

bool ItemClass::CanUse(bool combat) const {
    if (!CheckFlag(Flags::Usable)) {
        return false;
    }
    // The first skill entry alone decides where the item works; skills in later entries have no
    // say.
    switch (SkillRowOf(skills[0].type).type) {
        case SkillLUTClass::TYPE_SPELL_COMBAT:
            return combat;
        case SkillLUTClass::TYPE_SPELL_MAP:
            return !combat;
        default:
            return true;
    }
}

void ItemClass::AddSkill(int t, int l) {
    // Type 0 marks an empty slot, so without this return the first loop would match such a slot
    // and write a level into it.
    if (t == 0) {
        return;
    }
    l = std::clamp(l, -10000, 10000);
    for (ItemSkill& s : skills) {
        if (s.type == t) {
            s.level = static_cast<std::int16_t>(s.level + l);
            // Opposite levels cancel out: 100 plus -100 frees the slot. This can leave a gap
            // before filled slots, so loops over skills test each entry instead of stopping at the
            // first empty one.
            if (s.level == 0) {
                s.type = 0;
            }
            return;
        }
    }
    // Runs only after the whole array was searched for t; taking a gap earlier could enter the
    // same skill twice. With no free slot the new skill is dropped and the caller gets no sign of
    // it.
    for (ItemSkill& s : skills) {
        if (s.type == 0) {
            s.type = static_cast<std::uint8_t>(t);
            s.level = static_cast<std::int16_t>(l);
            return;
        }
    }
}

void ItemClass::AddCostBonusFromSkills() {
    int sum = 0;
    for (const ItemSkill& s : skills) {
        if (s.type != 0 && s.level > 0) {
            sum += s.level;
        }
    }
    // Each full 25 levels add one percent, and penalties do not count. With basecost 200 and a sum
    // of 130, 130 / 25 gives 5 and the bonus is 10. Calling this again compounds the bonus.
    long long bonus = static_cast<long long>(basecost) * (sum / 25) / 100;
    basecost = static_cast<std::int32_t>(std::min<long long>(basecost + bonus, INT32_MAX));
}

bool ItemClass::IsSameItem(const ItemClass& i1, const ItemClass& i2) {
    return i1.type == i2.type && i1.UniqueID == i2.UniqueID && i1.level == i2.level;
}

int ItemClass::CalculateCostForLevel(int l, int bcost, int ramp) {
    if (l <= 0) {
        return 10;
    }
    // Wide arithmetic: a steep ramp at a high level would overflow a plain int.
    long long price = bcost;
    // Level 1 costs bcost; each further level adds ramp percent of the running price, cut to a
    // whole number. From 75 at ramp 50, level 2 costs 112 and level 3 costs 168. Stopping at
    // INT32_MAX keeps the next product within 64 bits.
    for (int i = 2; i <= l && price < INT32_MAX; ++i) {
        price += static_cast<long long>(ramp) * price / 100;
    }
    return static_cast<int>(std::clamp<long long>(price, INT32_MIN, INT32_MAX));
}

std::string ItemClass::GetNameForItemType() const {
    return std::string(ItemTypeWord(type));
}

void ItemClass::Debug_PrintItem() const {
    using platform::Log;
    Log::line("---------------------");
    Log::line("Print Item ID = " + std::to_string(UniqueID));
    Log::line("type = " + std::string(ItemTypeMemberName(type)));
    Log::line("name = " + name);
    Log::line("range = " + std::to_string(range));
    Log::line("level = " + std::to_string(level));
    Log::line("damage = " + std::to_string(damage));
    Log::line("accuracy = " + std::to_string(accuracy));
    Log::line("accuracylossperhex = " + std::to_string(accuracylossperhex));
    Log::line("critical = " + std::to_string(critical));
    Log::line("counter = " + std::to_string(counter));
    Log::line("defense = " + std::to_string(defense));
    Log::line("speedreduce = " + std::to_string(speedreduce));
    Log::line("basecost = " + std::to_string(basecost));
    for (int i = 0; i < SKILL_SLOTS; ++i) {
        const ItemSkill& s = skills[static_cast<std::size_t>(i)];
        if (s.type != 0) {
            Log::line("skills[" + std::to_string(i) + "].type = " + SkillRowOf(s.type).name +
                      " level = " + std::to_string(s.level));
        }
    }
    Log::line("desc = " + ItemLUTClass::GetDescriptionString(*this));
    Log::line("---------------------");
}
