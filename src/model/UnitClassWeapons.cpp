// What a unit's hands hold and the raw weapon numbers of each hand.
#include <algorithm>

#include "model/UnitClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using AT = ItemClass::AttackTypes;
using T = ItemClass::Types;

// Turns an empty slot into null. The three tests below accept null and answer false, so callers
// can pass the result straight on.
const ItemClass* ItemIn(const ItemSlotClass& s) { return s.IsEmpty() ? nullptr : s.item.get(); }

bool HasAttack(const ItemClass* i) { return i && i->attacktype != AT::None; }
bool IsMeleeItem(const ItemClass* i) { return i && i->CheckFlag(ItemClass::Flags::Is_Melee); }
bool IsType(const ItemClass* i, T t) { return i && i->type == t; }

// Anything but right, none included, gives right.
UnitClass::Hand Other(UnitClass::Hand h) { return h == UnitClass::Hand::right ? UnitClass::Hand::left : UnitClass::Hand::right; }

}  // namespace

// Judged by attack type, not by empty hands: a unit holding only items without an attack is still
// unarmed.
bool UnitClass::IsUnarmed() const {
    return !HasAttack(ItemIn(HandSlot(Hand::right))) && !HasAttack(ItemIn(HandSlot(Hand::left)));
}

// Bare hands count as melee, and one melee item in either hand is enough.
bool UnitClass::IsMelee() const {
    return IsUnarmed() || IsMeleeItem(ItemIn(HandSlot(Hand::right))) || IsMeleeItem(ItemIn(HandSlot(Hand::left)));
}

ItemClass::AttackTypes UnitClass::GetWeaponAttackType(Hand hand) const {
    const ItemClass* i = ItemIn(HandSlot(hand));
    if (IsUnarmed() || !i) return AT::None;
    return i->attacktype;
}

bool UnitClass::IsEquippedWithGun(Hand hand) const {
    AT a = GetWeaponAttackType(hand);
    return a == AT::Pistol || a == AT::Rifle || a == AT::Shotgun || a == AT::Artillery;
}

bool UnitClass::NeedsLineOfSightForWeapon() const {
    return GetWeaponAttackType(Hand::right) != AT::Artillery && GetWeaponAttackType(Hand::left) != AT::Artillery;
}

// The right hand is preferred when both could counter. The result is none when the unit is armed
// but holds no melee item.
UnitClass::Hand UnitClass::GetCounterHand() const {
    if (IsUnarmed() || IsMeleeItem(ItemIn(HandSlot(Hand::right)))) return Hand::right;
    if (IsMeleeItem(ItemIn(HandSlot(Hand::left)))) return Hand::left;
    return Hand::none;
}

UnitClass::Hand UnitClass::GetSpecialAttackHand() const {
    // Past this line the unit is armed and neither hand holds a melee item.
    if (IsMelee()) return GetCounterHand();
    const ItemClass* r = ItemIn(HandSlot(Hand::right));
    const ItemClass* l = ItemIn(HandSlot(Hand::left));
    if ((r && !IsMeleeItem(r) && HasAttack(r)) || !r || IsMeleeItem(l)) return Hand::right;
    return HasAttack(l) ? Hand::left : Hand::right;
}

bool UnitClass::CanAttackWithHand(Hand hand) const {
    if (hand == Hand::none) return true;
    const ItemClass* i = ItemIn(HandSlot(hand));
    // An empty hand may strike only if the whole unit is unarmed; beside a weapon in the other
    // hand it may not.
    if (!i) return IsUnarmed();
    return i->attacktype != AT::None;
}

int UnitClass::GetPhysicalAttackRange() const {
    if (IsUnarmed()) return 1;
    int best = 0;
    for (Hand h : {Hand::right, Hand::left}) {
        const ItemClass* i = ItemIn(HandSlot(h));
        int reach = HasAttack(i) ? i->range : 0;
        const ItemClass* o = ItemIn(HandSlot(Other(h)));
        // A bow's reach is extended by its arrows: ranges 5 and 1 give 6. Other pairs are not
        // added up; ranges 4 and 6 give the larger, 6.
        if (IsType(i, T::Bow) && IsType(o, T::Arrow)) reach = i->range + o->range;
        best = std::max(best, reach);
    }
    return best;
}

// Reads one number of a hand's item through value, adding the arrows' share when that hand holds
// the bow: 8 and 3 give 11. Asked about the arrow hand, it returns the arrows' own number alone.
// An empty hand gives emptyhand even if the other hand is armed, and none gives 0.
template <class Get>
int UnitClass::WithArrows(Hand hand, int emptyhand, Get value) const {
    if (hand == Hand::none) return 0;
    const ItemClass* i = ItemIn(HandSlot(hand));
    if (!i) return emptyhand;
    const ItemClass* o = ItemIn(HandSlot(Other(hand)));
    return value(*i) + ((IsType(i, T::Bow) && IsType(o, T::Arrow)) ? value(*o) : 0);
}

int UnitClass::GetSpellRangeBonus() const { return KnownCurrent(SkillLUTClass::SPELL_RANGE); }
int UnitClass::GetSpellAreaBonus() const { return KnownCurrent(SkillLUTClass::SPELL_AREA); }

int UnitClass::GetBaseWeaponDamage(Hand hand) const {
    return WithArrows(hand, 5, [](const ItemClass& i) { return static_cast<int>(i.damage); });
}

// Arrows do not add to accuracy, so this reads the item directly instead of going through
// WithArrows.
int UnitClass::GetBaseAccuracy(Hand hand) const {
    if (hand == Hand::none) return 0;
    const ItemClass* i = ItemIn(HandSlot(hand));
    return i ? i->accuracy : 50;
}

int UnitClass::GetBaseCritical(Hand hand) const {
    return WithArrows(hand, 25, [](const ItemClass& i) { return static_cast<int>(i.critical); });
}

// As with accuracy, the item's own number is used and arrows add nothing.
int UnitClass::GetBaseCounterChance(Hand hand) const {
    const ItemClass* i = ItemIn(HandSlot(hand));  // none reads the left hand
    return i ? i->counter : 25;
}
