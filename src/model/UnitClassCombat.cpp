// The bonuses a unit brings into a fight, and damage, death, healing and restoring.
#include <algorithm>

#include "model/SkillRowOf.h"
#include "model/UnitClass.h"

namespace {
using S = SkillLUTClass;
using E = EffectsClass;
}  // namespace

// 100 is the base that skill and morale add to: aim 80 and morale 10 give 190. GetCounterDefense
// uses the same sum.
int UnitClass::GetBonusToHit() const { return 100 + KnownCurrent(S::AIM) + EffectStrength(E::TYPE_MORALE); }

int UnitClass::GetBonusToDodge(bool ismeleeattack) const {
    return 100 + KnownCurrent(ismeleeattack ? S::AGILITY : S::REFLEXES) + EffectStrength(E::TYPE_MORALE);
}

// Berzerk counts half here and is absent from GetCriticalDefense: luck 40, berzerk 30 and morale
// 10 give 165 to strike but 150 to defend.
int UnitClass::GetBonusToCritical() const {
    return 100 + KnownCurrent(S::LUCK) + EffectStrength(E::TYPE_BERZERK) / 2 + EffectStrength(E::TYPE_MORALE);
}

int UnitClass::GetCriticalDefense() const { return 100 + KnownCurrent(S::LUCK) + EffectStrength(E::TYPE_MORALE); }

int UnitClass::GetBonusToCounter() const { return 100 + KnownCurrent(S::REFLEXES) + EffectStrength(E::TYPE_MORALE); }

int UnitClass::GetCounterDefense() const { return 100 + KnownCurrent(S::AIM) + EffectStrength(E::TYPE_MORALE); }

int UnitClass::GetDamageBonusForHand(Hand hand) const {
    using AT = ItemClass::AttackTypes;
    using T = ItemClass::Types;
    // Hand::none is read as the right hand here, whereas HandSlot alone would take the left.
    const ItemSlotClass& slot = HandSlot(hand == Hand::left ? Hand::left : Hand::right);
    const ItemClass* i = slot.IsEmpty() ? nullptr : slot.item.get();
    int b = 100;
    // The attack type is tested before the item type, so a dagger or axe attack counts blades
    // whatever the item's type. An item that fits no branch keeps the plain 100.
    if (!i || i->attacktype == AT::None || i->attacktype == AT::Knuckles || i->attacktype == AT::Claws)
        b += SkillCurrent(S::UNARMED);
    else if (i->attacktype == AT::Dagger || i->attacktype == AT::Axe)
        b += KnownCurrent(S::BLADES);
    else if (i->type == T::Bow)
        b += KnownCurrent(S::ARCHERY);
    else if (i->type == T::Throwing_Knives)
        b += KnownCurrent(S::THROWING);
    else if (i->type == T::Pistol)
        b += KnownCurrent(S::PISTOLS);
    else if (i->type == T::Rifle || i->type == T::Shotgun)
        b += KnownCurrent(S::RIFLES);
    b += EffectStrength(E::TYPE_BLESS) - EffectStrength(E::TYPE_CURSE) + EffectStrength(E::TYPE_MORALE);
    // IsMelee is not told which hand is meant, so both hands get the same share of berzerk.
    b += IsMelee() ? EffectStrength(E::TYPE_BERZERK) : EffectStrength(E::TYPE_BERZERK) / 2;
    b -= EffectStrength(E::TYPE_BURN);
    return std::max(b, 0);
}

int UnitClass::GetDefenseBonus() const {
    int d = KnownCurrent(S::DEFENSE) + EffectStrength(E::TYPE_BLESS) + EffectStrength(E::TYPE_MORALE) -
            EffectStrength(E::TYPE_CURSE);
    return std::max(d, 0);
}

int UnitClass::GetDefenseFromItems() const {
    int d = 0;
    for (const ItemSlotClass* slot : EquipmentSlots())
        if (slot && !slot->IsEmpty()) d += slot->item->defense;
    return std::max(d, 0);
}

int UnitClass::GetResistance(int VSskill) const {
    int r = KnownCurrent(S::RESISTANCE) + EffectStrength(E::TYPE_BLESS) + EffectStrength(E::TYPE_MORALE) -
            EffectStrength(E::TYPE_CURSE);
    // Half of the matching skill helps: resistance 50 and a VSskill value of 40 give 70 when no
    // effects are active.
    if (VSskill > 0) r += KnownCurrent(VSskill) / 2;
    return std::max(r, 0);
}

int UnitClass::GetMovementRange() const {
    int m = SkillCurrent(S::MOBILITY) + EffectStrength(E::TYPE_HASTE) / 4 - EffectStrength(E::TYPE_SLOW) / 4;
    return std::max(m, 100);
}

int UnitClass::Damage(int skilltype, int damagetype, int amount, bool dontkill, bool instakill, bool capdamage) {
    if (!HasSkill(skilltype, true)) return 0;
    SkillClass& s = *Skill(skilltype);
    int a = Effects ? Effects->TakeDamage(damagetype, amount) : amount;
    // TakeDamage has already run by now, so an instant kill still passes through the effects; just
    // the amount is replaced by the full maximum.
    if (instakill) a = s.GetMax();
    int before = s.GetCurrent();
    // Anything past the whole scale lands the same; bounding it keeps the 16-bit sum from wrapping.
    s.AddToDamage(static_cast<short>(std::clamp(a, -20000, 20000)), true);
    // The capped result is the blow's loss, counted before a spared unit is set back to 10.
    const int lost = before - s.GetCurrent();
    if (skilltype == S::HEALTH && s.GetCurrent() <= 0) {
        if (dontkill)
            s.SetDamage(static_cast<short>(s.GetMax() - 10));
        else
            Kill(false);
    }
    // With 50 health left and a blow of 80, capdamage returns 50, otherwise 80.
    return capdamage ? lost : a;
}

// The skill damage is left as it is; the cleared flag is what makes HealSkill refuse, and
// FullRestore sets it again.
void UnitClass::Kill(bool clearshapeshift) {
    RemoveFlag(FLAG_IS_ALIVE);
    if (Effects) Effects->Reset(clearshapeshift);
}

int UnitClass::TakePoisonDamage(bool dontkill) {
    return Damage(S::HEALTH, E::DAMAGE_SPECIAL, EffectStrength(E::TYPE_POISON), dontkill, false, false);
}

int UnitClass::HealSkill(int amount, int skill) {
    if (!IsFlagOn(FLAG_IS_ALIVE) || !HasSkill(skill, true)) return 0;
    SkillClass& s = *Skill(skill);
    int before = s.GetCurrent();
    // Damage above the maximum is healed off first: with max 300 and damage 330, an amount of 50
    // raises the current value by 20, and 20 is returned.
    s.AddToDamage(static_cast<short>(-std::clamp(amount, -20000, 20000)), true);
    return s.GetCurrent() - before;
}

int UnitClass::RegenerateHealth() {
    if (!HasSkill(S::HEALTH_REGEN, true)) return 0;
    // Uses the maximum, so damage to the regeneration skill does not slow it; a maximum below 10
    // heals nothing.
    return HealSkill(SkillMax(S::HEALTH_REGEN) / 10, S::HEALTH);
}

int UnitClass::RegenerateMagic() {
    if (!HasSkill(S::MAGIC_REGEN, true)) return 0;
    return HealSkill(SkillMax(S::MAGIC_REGEN) / 10, S::ENERGY);
}

void UnitClass::HalveHealth() {
    SkillClass* h = Skill(S::HEALTH);
    if (!h) return;
    // Rounds in the unit's favour: 75 loses 37 and keeps 38, and 1 loses nothing. The next line
    // lifts a unit already at 0 to 1.
    h->AddToDamage(static_cast<short>(h->GetCurrent() / 2), true);
    if (h->GetCurrent() <= 0) h->SetDamage(static_cast<short>(h->GetMax() - 1));
}

void UnitClass::SetHealthToOne() {
    if (SkillClass* h = Skill(S::HEALTH)) h->SetDamage(static_cast<short>(h->GetMax() - 1));
}

void UnitClass::SetMagicToOne() {
    if (SkillClass* e = Skill(S::ENERGY)) e->SetDamage(static_cast<short>(e->GetMax() - 1));
}

void UnitClass::HealDamageToSkills() {
    for (int i = 0; i < SKILL_COUNT; ++i) {
        SkillClass* s = Skill(i);
        // Skills marked takesdamage keep their damage here; FullRestore clears those too.
        if (s && !SkillRowOf(i).takesdamage) s->SetDamage(0);
    }
    RefreshStats();
}

void UnitClass::FullRestore() {
    // Damage is cleared directly because HealSkill does nothing for a dead unit.
    for (auto& s : Skills)
        if (s) s->SetDamage(0);
    RefreshStats();
    SetFlag(FLAG_IS_ALIVE);
    if (Effects) Effects->ClearNegativeEffects();
}
