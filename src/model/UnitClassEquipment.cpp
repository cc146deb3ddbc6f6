// Equipping a hand from the backpack, and the skill bonuses and encumbrance of worn items.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/BagClass.h"
#include "model/UnitClass.h"
#include "tables/SkillLUTClass.h"

namespace {

bool IsEmptySlot(const ItemSlotClass* s) { return !s || s->IsEmpty(); }

// Whether a new hand item may stay beside what the other hand holds.
bool CanShareHands(const ItemClass& a, const ItemClass& b) {
    using T = ItemClass::Types;
    if (a.CheckFlag(ItemClass::Flags::Two_Handed) || b.CheckFlag(ItemClass::Flags::Two_Handed)) return false;
    // A bow goes only with arrows, arrows only with a bow, a pistol only with a pistol.
    return (a.type == T::Bow) == (b.type == T::Arrow) && (a.type == T::Arrow) == (b.type == T::Bow) &&
           (a.type == T::Pistol) == (b.type == T::Pistol);
}

}  // namespace

void UnitClass::EquipItemToHand(Hand hand, ItemSlotClass* item, BagClass& Ptr_Backpack) {
    Hand otherHand = (hand == Hand::right) ? Hand::left : Hand::right;
    ItemSlotClass& slot = HandSlot(hand == Hand::right ? Hand::right : Hand::left);
    ItemSlotClass& other = HandSlot(otherHand);

    Ptr_Backpack.AddItem(slot, 0, false);
    slot.Clear();

    if (IsEmptySlot(item)) return;
    if (!other.IsEmpty() && !CanShareHands(*item->item, *other.item)) {
        Ptr_Backpack.AddItem(other, 0, false);
        other.Clear();
    }
    slot.CopyItem(*item, 1);
    Ptr_Backpack.RemoveItem(*item, 1);
}

void UnitClass::RefreshStats() {
    for (auto& s : Skills)
        if (s) s->SetPlus(0);
    if (SkillClass* speed = Skill(SkillLUTClass::SPEED)) speed->SetDamage(0);
    for (const ItemSlotClass* slot : EquipmentSlots()) AddSkillsFromItem(slot);
    AddEncumberance();
}

void UnitClass::AddSkillsFromItem(const ItemSlotClass* Ptr_I) {
    if (IsEmptySlot(Ptr_I)) return;
    for (const ItemClass::ItemSkill& is : Ptr_I->item->skills) {
        if (is.type == 0) continue;
        // An id read from a save beyond the table grants nothing.
        if (SkillClass* s = Skill(is.type)) s->AddToPlus(is.level);
    }
}

int UnitClass::GetSkillLevelFromItem(std::uint8_t skill, const ItemSlotClass* Ptr_I) {
    if (IsEmptySlot(Ptr_I) || skill >= SKILL_COUNT) return 0;
    for (const ItemClass::ItemSkill& is : Ptr_I->item->skills)
        if (is.type == skill) return is.level;
    return 0;
}

int UnitClass::GetPlusToSkillFromItems(std::uint8_t skill) const {
    int sum = 0;
    for (const ItemSlotClass* slot : EquipmentSlots()) sum += GetSkillLevelFromItem(skill, slot);
    return sum;
}

int UnitClass::AddEncumberance() {
    int s = 0;
    for (const ItemSlotClass* slot : EquipmentSlots())
        if (!IsEmptySlot(slot)) s += slot->item->speedreduce;
    SkillClass* speed = Skill(SkillLUTClass::SPEED);
    if (s > 0 && speed) {
        int c = s * speed->GetMax() / 100 - KnownCurrent(SkillLUTClass::STRENGTH) / 5;
        speed->AddToDamage(static_cast<short>(std::max(c, 0)), true);
    }
    return s;
}

// Summed wide and capped: base costs from a damaged save must not wrap the total.
int UnitClass::TallyItemValue() const {
    std::int64_t sum = 0;
    for (const ItemSlotClass* slot : EquipmentSlots())
        if (!IsEmptySlot(slot)) sum += slot->item->basecost;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}
