// The chances of one hand's blow: to hit, to strike a critical and to be countered.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "shell/GameEngine.h"

namespace {
using E = EffectsClass;
using Hand = UnitClass::Hand;
}  // namespace

int CombatUnitClass::GetChanceToHit(Hand hand, int distance, const AttackBonusClass& bonus, const UnitClass& attacker,
                                    const UnitClass& defender) {
    if (defender.EffectStrength(E::TYPE_PARALYZE) > 0) return 100;
    int a = attacker.GetBaseAccuracy(hand);
    a -= a * bonus.basepenaltytohit / 100;
    // Each hex beyond the first takes a tenth of what the penalty above left.
    a -= a * std::max(distance - 1, 0) * 10 / 100;
    a = std::max(a, 5);
    // A shaken defender is easier to hit: its fear adds to the attacker's bonus.
    int plus = attacker.GetBonusToHit() + bonus.bonustohit + defender.EffectStrength(E::TYPE_SHAKEN);
    int chance = SkillClass::CalcSkillRatio(a, plus, defender.GetBonusToDodge(attacker.IsMelee()));
    return std::clamp(chance, 1, 99);
}

int CombatUnitClass::GetChanceToCritical(Hand hand, const UnitClass& attacker, const UnitClass& defender, int bonus) {
    return SkillClass::CalcSkillRatio(attacker.GetBaseCritical(hand), bonus + attacker.GetBonusToCritical(),
                                      defender.GetCriticalDefense());
}

int CombatUnitClass::GetChanceToCounter(Hand hand, const CombatUnitClass& attacker, const CombatUnitClass& defender,
                                        Coords fromhex) const {
    if (hand == Hand::none || !attacker.Ptr_ShapeShift || !defender.Ptr_ShapeShift) return 0;
    const UnitClass& a = *attacker.Ptr_ShapeShift;
    const UnitClass& d = *defender.Ptr_ShapeShift;
    // Only melee fights are countered.
    if (!a.IsMelee() || !d.IsMelee() || defender.IsDisabled()) return 0;
    const ItemClass* item = d.HandSlot(hand).IsEmpty() ? nullptr : d.HandSlot(hand).item.get();
    int reach = item ? item->range : 1;
    if (!CanHitTarget(reach, fromhex, defender.hex)) return 0;
    int plus = d.GetBonusToCounter();
    if (defender.isdefending) plus += plus * 10 / 100;
    return std::min(SkillClass::CalcSkillRatio(d.GetBaseCounterChance(hand), plus, a.GetCounterDefense()), 100);
}

bool CombatUnitClass::CanHitTarget(int range, Coords attackerhex, Coords defenderhex) const {
    if (GetDistanceBetween2Units(attackerhex, defenderhex) > range) return false;
    const CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    return engine != nullptr && engine->ThereIsLineOfSight(attackerhex, defenderhex, alignment);
}

int CombatUnitClass::GetDistanceBetween2Units(Coords p1, Coords p2) {
    const CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    // A line from a hex to itself wanders off to a neighbour and back, so the same hex is 0 here.
    if (engine == nullptr || engine->Grid == nullptr || p1.SameCell(p2)) return 0;
    return engine->Grid->StepsBetween(p1, p2);
}
