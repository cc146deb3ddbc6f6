// One blow of one hand: hit, critical, damage, the defender's chance to strike back, and the
// poison and leech a blow that lands may carry.
#include <algorithm>
#include <vector>

#include "combat/CombatUnitClass.h"
#include "combat/SkillUpTexts.h"
#include "model/SpellInfoClass.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using S = SkillLUTClass;
using E = EffectsClass;
using Hand = UnitClass::Hand;

// The upper bound of the range is excluded, which the leech pick below also relies on when it uses
// a draw as an index. The draw is therefore 1 to 100: a chance of 0 cannot pass and a chance of
// 100 cannot fail.
bool Roll(int chance) { return platform::Random::shared().range(1, 101) <= chance; }

// With no class table loaded the answer is false, so poison and leech are not held back.
bool IsHoly(const UnitClass& u) {
    const UnitClassLUTClass* classes = GameEngine::Ptr_UnitTemplates;
    return classes != nullptr && classes->Row(u.unitclass).Is_Holy;
}

int SkillEffectPower(int skill) {
    return GameEngine::Ptr_SkillLUT != nullptr ? GameEngine::Ptr_SkillLUT->Row(skill).effectpower : 0;
}

// Skills a leech may drain: every learned one but the three that keep a body going.
std::vector<int> LeechableSkills(const UnitClass& u) {
    // The list may come back empty, and the caller has to test for that before drawing from it. An
    // id gets in only if its skill pointer is set, so the caller can dereference Skill(pick)
    // without a test.
    std::vector<int> out;
    for (int id = 0; id < UnitClass::SKILL_COUNT; ++id) {
        if (id == S::HEALTH || id == S::ENERGY || id == S::SPEED) continue;
        const SkillClass* s = u.Skill(id);
        if (s && s->Has(false)) out.push_back(id);
    }
    return out;
}

}  // namespace

// Brings both units' figures up to date, then resolves the blow. Whoever calls
// AttackWithHandRefreshed directly must have refreshed both units first, as nothing in it does so.
CombatUnitClass::AttackResultClass CombatUnitClass::AttackWithHand(bool effectunit, int simpercentfilter,
                                                                   bool simulation, bool cancounter, Hand hand,
                                                                   int distance, Coords fromhex,
                                                                   CombatUnitClass& attacker,
                                                                   CombatUnitClass& defender,
                                                                   const AttackBonusClass& bonus) {
    attacker.RefreshUnitStats();
    defender.RefreshUnitStats();
    return AttackWithHandRefreshed(effectunit, simpercentfilter, simulation, cancounter, hand, distance, fromhex,
                                   attacker, defender, bonus);
}

// Works in stages, and an early return leaves the later fields of the result as constructed:
// chances and rolls, damage, its effect on the defender, the counter, then poison and leech. A
// simulation rolls nothing and stops after the counter chance.
CombatUnitClass::AttackResultClass CombatUnitClass::AttackWithHandRefreshed(bool effectunit, int simpercentfilter,
                                                                            bool simulation, bool cancounter, Hand hand,
                                                                            int distance, Coords fromhex,
                                                                            CombatUnitClass& attacker,
                                                                            CombatUnitClass& defender,
                                                                            const AttackBonusClass& bonus) {
    AttackResultClass result;
    if (!attacker.Ptr_ShapeShift || !defender.Ptr_ShapeShift) return result;
    UnitClass& A = *attacker.Ptr_ShapeShift;
    UnitClass& D = *defender.Ptr_ShapeShift;
    if (!A.IsFlagOn(UnitClass::FLAG_IS_ALIVE) || !D.IsFlagOn(UnitClass::FLAG_IS_ALIVE) || !A.CanAttackWithHand(hand))
        return result;

    result.successfull = true;
    result.hand = hand;
    const int w = A.GetBaseWeaponDamage(hand);

    const int h = bonus.alwayshits ? 100 : GetChanceToHit(hand, distance, bonus, A, D);
    if (!simulation) {
        // The dodge chance is the rest of the hit chance: 85 to hit gives 15, the figure shown
        // when the blow misses.
        result.dodgechance = 100 - h;
        result.washit = Roll(h);
    }
    // The critical is rolled whether or not the blow hit.
    const int c = std::clamp(GetChanceToCritical(hand, A, D, bonus.bonustocritical), 1, 99);
    if (!simulation) {
        // The clamp to 1..99 keeps a critical from ever being certain or impossible, whatever the
        // bonus.
        result.criticalchance = c;
        result.wascritical = Roll(c);
    }

    const int b = A.GetDamageBonusForHand(hand) + bonus.bonustodamage;
    int e = D.GetDefenseBonus();
    int f = D.GetDefenseFromItems();
    if (D.EffectStrength(E::TYPE_BERZERK) > 0) e = f = 0;
    // The stance of the unit struck, never of the unit that started the exchange.
    const int armoured = defender.AddDefendingBonus(e + f);
    const int unarmoured = defender.AddDefendingBonus(e);
    const int normal = SkillClass::CalcSkillEffect(w, b, armoured);
    // Half as much again, and item armour does not stop it.
    const int critical = SkillClass::CalcSkillEffect(w * 150 / 100, b, unarmoured);

    int amount;
    if (simulation) {
        // Expected damage, hit chance and critical weighed in. With h 80, c 10, normal 20 and
        // critical 40: 20 + 10 * 20 / 100 = 22, times 80 is 1760, so 17 points; a simpercentfilter
        // of 50 leaves 8. A smaller x counts as 1 point before the filter, which can still bring
        // it to 0.
        const int x = h * (normal + c * (critical - normal) / 100);
        amount = simpercentfilter * (x >= 100 ? x / 100 : 1) / 100;
    } else {
        amount = std::max(result.wascritical ? critical : normal, 1);
    }
    result.damage = amount;
    // Without effectunit the defender keeps its health, and the result holds only the rolls and
    // the computed damage.
    if (!effectunit) return result;

    // A simulation has no rolled hit, so it goes in regardless: its amount is already reduced by
    // the chance to miss. Damage() then replaces the computed figure with the one it returns.
    if (result.washit || simulation) {
        result.damage = D.Damage(S::HEALTH, E::DAMAGE_PHYSICAL, amount, false, false, false);
        if (!D.IsFlagOn(UnitClass::FLAG_IS_ALIVE)) {
            result.killedunit = true;
            // A borrowed body falling is no kill: the party member underneath fights on.
            if (!simulation && D.EffectStrength(E::TYPE_SHAPESHIFT) <= 0) {
                attacker.GetExpBonusForKillingUnit(defender);
                if (attacker.Ptr_OriginalUnit) attacker.Ptr_OriginalUnit->AddKill();
            }
        }
    }
    result.counterhand = D.GetCounterHand();
    // A chance of 0 can never pass the roll below, so cancounter needs no second test there.
    result.counterchance = cancounter ? GetChanceToCounter(result.counterhand, attacker, defender, fromhex) : 0;
    if (simulation) return result;

    result.wascountered = Roll(result.counterchance);
    // Poison and leech need a blow that landed, a defender still standing and a hand without a
    // gun.
    if (!result.washit || result.killedunit || A.IsEquippedWithGun(hand)) return result;

    SkillUpTexts texts(attacker.Ptr_OriginalUnit.get(), fromhex, true);
    const bool holy = IsHoly(D);
    if (A.HasSkill(S::POISON, true) && !holy) {
        // Training comes before the strength test, so an attempt too weak to poison still teaches.
        texts.Train(S::POISON);
        const int potency = A.SkillCurrent(S::POISON);
        const int s = SkillClass::CalcSkillEffect(SkillEffectPower(S::POISON), potency, D.GetResistance(S::POISON));
        if (s >= 50) {
            if (D.Effects) D.Effects->AddEffect(E::TYPE_POISON, s, SpellInfoClass::GetDuration(potency) / 2);
            result.poisoned = true;
        }
    }
    if (A.HasSkill(S::LEECH, true) && !holy) {
        texts.Train(S::LEECH);
        const int s = SkillClass::CalcSkillEffect(SkillEffectPower(S::LEECH), A.SkillCurrent(S::LEECH),
                                                  D.GetResistance(S::LEECH));
        std::vector<int> drainable = LeechableSkills(D);
        if (s >= 50 && !drainable.empty()) {
            const int pick = drainable[static_cast<std::size_t>(
                platform::Random::shared().range(0, static_cast<int>(drainable.size())))];
            // The cap keeps the value inside 16 bits, whose maximum is 32767. Healing uses the
            // uncapped strength: s of 25000 drains 20000 and asks for 2500 health.
            D.Skill(pick)->AddToDamage(static_cast<std::int16_t>(std::min(s, 20000)), true);
            result.leechedskill = pick;
            result.leechedamount = A.HealSkill(s / 10, S::HEALTH);
            result.leeched = true;
        }
    }
    return result;
}
