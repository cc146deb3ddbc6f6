// Fitting a freshly created unit to its class: weighted equipment and levelling with the skills
// its class learns by level.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/ItemSlotClass.h"
#include "model/UnitClass.h"
#include "platform/Random.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using T = ItemClass::Types;
using Pool = std::vector<std::shared_ptr<ItemSlotClass>>;

// Both ends are included: range leaves out its upper bound, so Roll(3, 5) gives 3, 4 or 5. Pick
// relies on the same rule to return a valid index, and needs a count above zero.
int Roll(int lo, int hi) { return platform::Random::shared().range(lo, hi + 1); }
int Pick(std::size_t count) { return platform::Random::shared().range(0, static_cast<int>(count)); }

// Returns the slot itself, so the caller can go on using the object that was just created.
std::shared_ptr<ItemSlotClass>& Ensure(std::shared_ptr<ItemSlotClass>& slot) {
    if (!slot) slot = std::make_shared<ItemSlotClass>();
    return slot;
}

// The slot is emptied even when the class may not equip it, so old gear does not survive;
// afterwards it holds an object, possibly an empty one.
void FillSlot(std::shared_ptr<ItemSlotClass>& slot, bool canequip,
              const std::vector<UnitClassLUTClass::ClassEquipment>& list, int itemmin, int itemmax, bool rareok) {
    Ensure(slot)->Clear();
    if (canequip && !list.empty()) slot->FillFromClassEquipList(list, itemmin, itemmax, rareok);
}

// The predicate gets the item by reference, so each stack must hold one; the pool is built from
// non-empty stacks only.
template <class Pred>
void RemoveIf(Pool& pool, Pred pred) {
    pool.erase(std::remove_if(pool.begin(), pool.end(), [&](const auto& s) { return pred(*s->item); }), pool.end());
}

bool IsOneHandedKind(T t) {
    switch (t) {
        case T::Scepter: case T::Sword: case T::Hammer: case T::Dagger: case T::Axe:
        case T::Mace: case T::Club: case T::Pistol: case T::Brass_Knuckles:
            return true;
        default:
            return false;
    }
}

bool TwoHanded(const ItemClass& i) { return i.CheckFlag(ItemClass::Flags::Two_Handed); }
bool Melee(const ItemClass& i) { return i.CheckFlag(ItemClass::Flags::Is_Melee); }

// With nothing left to draw from, the hand keeps what it had.
void CopyOneFrom(ItemSlotClass& hand, const Pool& pool) {
    if (!pool.empty()) hand.CopyItem(*pool[static_cast<std::size_t>(Pick(pool.size()))], 1);
}

}  // namespace

void UnitClassLUTClass::AutoEquipUnit(UnitClass& Ptr_Unit, int itemmin, int itemmax, bool givecharms,
                                      bool rareok) const {
    const UnitInfo& row = Row(Ptr_Unit.unitclass);
    FillSlot(Ptr_Unit.Head, row.canequip_head, row.Helms, itemmin, itemmax, rareok);
    FillSlot(Ptr_Unit.Body, row.canequip_body, row.Armor, itemmin, itemmax, rareok);
    FillSlot(Ptr_Unit.Feet, row.canequip_feet, row.Boots, itemmin, itemmax, rareok);
    // With a level bound below 1 or givecharms off, both charm slots are still cleared but not
    // filled.
    bool charms = itemmax >= 1 && itemmin >= 1 && givecharms;
    FillSlot(Ptr_Unit.Charm1, charms && row.canequip_charm1, row.Ring1, itemmin, itemmax, rareok);
    FillSlot(Ptr_Unit.Charm2, charms && row.canequip_charm2, row.Ring2, itemmin, itemmax, rareok);

    // Only stacks the factory really built join the pool; with none the hands stay as they were.
    Pool pool;
    // Each chance adds its own stack with its own level roll. If all are built, a weapon with 3
    // chances beside one with 1 is drawn three times out of four.
    for (const ClassEquipment& e : row.Weapons) {
        for (int n = 0; n < e.chances; ++n) {
            auto stack = std::make_shared<ItemSlotClass>();
            if (stack->Put_Item(e.itemtype, e.cat, Roll(itemmin, itemmax), 1, true, 5) && !stack->IsEmpty())
                pool.push_back(std::move(stack));
        }
    }
    if (pool.empty()) return;

    ItemSlotClass& right = *Ensure(Ptr_Unit.RHand);
    ItemSlotClass& left = *Ensure(Ptr_Unit.LHand);
    right.Clear();
    right.CopyItem(*pool[static_cast<std::size_t>(Pick(pool.size()))], 1);
    // The right hand decides how the left is filled. This refers to the item in that slot, so the
    // slot must not change while the branches below read it.
    const ItemClass& r = *right.item;

    if (IsOneHandedKind(r.type)) {
        if (row.dualwieldOK) {
            // First drops items that cannot attack or need both hands, then those that differ from
            // the right hand in being melee, so a ranged weapon is not paired with a melee one.
            RemoveIf(pool, [](const ItemClass& i) { return i.attacktype == ItemClass::AttackTypes::None || TwoHanded(i); });
            bool melee = Melee(r);
            RemoveIf(pool, [melee](const ItemClass& i) { return Melee(i) != melee; });
            CopyOneFrom(left, pool);
        } else {
            // Here the pool only answers whether a shield was among the class's stacks; the shield
            // itself is built anew with a fresh level roll.
            RemoveIf(pool, [](const ItemClass& i) { return i.type != T::Shield; });
            if (!pool.empty()) left.Put_Item(T::Shield, 0, Roll(itemmin, itemmax), 1, rareok, 5);
        }
    } else if (r.type == T::Shield) {
        using AT = ItemClass::AttackTypes;
        // With the shield already in the right hand, the left may take only a one-handed weapon
        // whose attack type is not in this list.
        RemoveIf(pool, [](const ItemClass& i) {
            AT a = i.attacktype;
            return a == AT::None || a == AT::Arrow || a == AT::Rifle || a == AT::Shotgun || a == AT::Ninja_Star ||
                   a == AT::Bomb || a == AT::Pistol || TwoHanded(i);
        });
        CopyOneFrom(left, pool);
    } else if (r.type == T::Claws) {
        left.CopyItem(right, 1);
    } else if (r.type == T::Arrow) {
        // A bow and its arrows need each other, so the missing half is built directly, whether or
        // not the pool holds one.
        left.Put_Item(T::Bow, 0, Roll(itemmin, itemmax), 1, rareok, 5);
    } else if (r.type == T::Bow) {
        left.Put_Item(T::Arrow, 0, Roll(itemmin, itemmax), 1, rareok, 5);
    }
}

void UnitClassLUTClass::AutoLevelUnit(UnitClass& Ptr_Unit, int times, SaveDataClassDifficulty difficulty) const {
    // Percentage applied to growth: it goes to LevelUp and also scales the catch-up raise below.
    int p = 100;
    if (difficulty == SaveDataClassDifficulty::easy) p = 50;
    if (difficulty == SaveDataClassDifficulty::hard) p = 130;
    const UnitInfo& row = Row(Ptr_Unit.unitclass);
    for (int t = 0; t < times; ++t) {
        Ptr_Unit.LevelUp(p);
        std::vector<int> candidates;
        // The match on level is exact and one candidate is picked, so a pass teaches at most one
        // new skill.
        for (const ClassSkillLevelGuide& g : row.SkillLevelGuide)
            if (g.leveltolearn == Ptr_Unit.level && !Ptr_Unit.HasSkill(g.skill, false)) candidates.push_back(g.skill);
        if (candidates.empty()) continue;
        int skill = candidates[static_cast<std::size_t>(Pick(candidates.size()))];
        Ptr_Unit.IncreaseOrLearnSkill(skill, 0);
        // A skill learned late gets the growth it would have had since level 2.
        int sum = 0;
        // At level 5 this makes three rolls, for levels 2 to 4. Rolls of 40, 50 and 60 sum to 150,
        // which on hard gives 150 * 130 / 100 = 195. At level 2 there are no rolls and no raise.
        for (int i = 2; i <= Ptr_Unit.level - 1; ++i)
            sum += Roll(row.SkillTemplate.GetSkillLow(skill), row.SkillTemplate.GetSkillHigh(skill));
        // Bounded to the whole scale: a long catch-up must not wrap into a negative raise.
        if (sum * p >= 100) Ptr_Unit.IncreaseOrLearnSkill(skill, static_cast<short>(std::min(sum * p / 100, 10000)));
    }
    // Reached even when times is zero or less, so a unit that gains no level is restored too.
    Ptr_Unit.FullRestore();
}
