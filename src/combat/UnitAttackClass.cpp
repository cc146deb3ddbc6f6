/*
 * Strikes the unit on each listed hex in turn and hands the collected outcomes on for display.
 * AttackWithHand changes the units at once, so a later blow meets what an earlier one left behind.
 * PresentVolley runs once, after the last blow, and only for a real attack; a simulation leaves
 * just its effect on the units passed in.
 */
#include "combat/UnitAttackClass.h"

#include "model/SpellInfoClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using E = EffectsClass;

std::shared_ptr<CombatUnitClass> UnitOn(Coords hex, const CombatUnitClass::UnitList& units) {
    for (const auto& u : units)
        if (u && u->hex.SameCell(hex)) return u;
    return nullptr;
}

}  // namespace

void UnitAttackClass::AttackUnitsWithSkill(bool simulation, const SpellInfoClass& skill, CombatUnitClass& attacker,
                                           Coords fromhex, const std::vector<Coords>& targethexes,
                                           const CombatUnitClass::UnitList& Ptr_UnitList,
                                           UnitGFXClass::Direction d) {
    std::vector<AttackInfoClass> infos;
    if (!attacker.Ptr_ShapeShift) return;
    const UnitClass::Hand hand = attacker.Ptr_ShapeShift->GetSpecialAttackHand();
    const int type = skill.spell ? skill.spell->type : 0;
    for (const Coords& t : targethexes) {
        std::shared_ptr<CombatUnitClass> u = UnitOn(t, Ptr_UnitList);
        if (!u) continue;
        AttackInfoClass& info = infos.emplace_back();
        info.unit = u;
        CombatUnitClass::AttackBonusClass bonus;
        int distance = 1;
        // A skill bonus of 30 gives 30 to hit but only 7 to damage and to critical, as the
        // division drops the remainder. Other types keep the default bonus and distance 1.
        if (type == S::CLEAVE || type == S::PIERCE) {
            bonus.bonustodamage = skill.bonus / 4;
            bonus.bonustocritical = skill.bonus / 4;
            bonus.bonustohit = skill.bonus;
            bonus.basepenaltytohit = 20;
        }
        // A pierce loses accuracy with distance from its aim point, not from the attacker.
        if (type == S::PIERCE) distance = CombatUnitClass::GetDistanceBetween2Units(fromhex, t);
        info.result = attacker.AttackWithHand(true, 100, simulation, false, hand, distance, fromhex, attacker, *u, bonus);
        // AttackWithHand reports a fallen borrowed body as killed. The form ends here instead, and
        // the kill is taken back before the result is shown.
        if (!simulation && info.result.killedunit && u->Ptr_ShapeShift &&
            u->Ptr_ShapeShift->EffectStrength(E::TYPE_SHAPESHIFT) > 0) {
            u->RevertForm();
            info.result.killedunit = false;
        }
    }
    if (!simulation) PresentVolley(skill, attacker, fromhex, targethexes, infos, d);
}
