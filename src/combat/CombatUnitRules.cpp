// The combat unit's own rules between actions: the initiative tick, reverting a borrowed body
// and the experience a kill earns.
#include <algorithm>

#include "combat/CombatUnitClass.h"
#include "tables/SkillLUTClass.h"

namespace {
using E = EffectsClass;
}  // namespace

void CombatUnitClass::AdvanceInitiative() {
    if (!Ptr_ShapeShift) return;
    UnitClass& body = *Ptr_ShapeShift;
    int speed = body.SkillCurrent(SkillLUTClass::SPEED) + body.EffectStrength(E::TYPE_BERZERK) / 2 +
                body.EffectStrength(E::TYPE_HASTE) - body.EffectStrength(E::TYPE_SLOW);
    speed = std::max(speed, 1);
    if (body.EffectStrength(E::TYPE_PARALYZE) <= 0) initiative += speed / 10 + 100;
    // A paralysed unit's effects age too, so the paralysis wears off.
    if (body.Effects) body.Effects->AdvanceTimeOnEffects(1);
}

void CombatUnitClass::RevertForm() {
    if (!Ptr_ShapeShift || !Ptr_OriginalUnit || Ptr_ShapeShift == Ptr_OriginalUnit) return;
    if (Ptr_ShapeShift->EffectStrength(E::TYPE_SHAPESHIFT) <= 0) return;
    // The member keeps what was cast on the borrowed body, but not the body's wounds.
    if (Ptr_ShapeShift->Effects) {
        if (!Ptr_OriginalUnit->Effects) Ptr_OriginalUnit->Effects = std::make_shared<EffectsClass>();
        Ptr_ShapeShift->Effects->CopyEffectsList(*Ptr_OriginalUnit->Effects, false);
        Ptr_OriginalUnit->Effects->ClearEffect(E::TYPE_SHAPESHIFT);
    }
    needsshapeshiftanim = true;
    Ptr_ShapeShift = Ptr_OriginalUnit;
}

void CombatUnitClass::GetExpBonusForKillingUnit(const CombatUnitClass& killedunit) {
    if (killedunit.Ptr_ShapeShift) bonusexperience += killedunit.Ptr_ShapeShift->GetExpForKilling() / 3;
}
