// What one cast does to one unit: its strength at the unit's ring, then the row's category and
// its status effects.
#include "combat/CombatUnitClass.h"
#include "combat/CombatUnitMakers.h"
#include "model/SkillRowOf.h"
#include "model/SpellInfoClass.h"
#include "tables/SkillLUTClass.h"

using S = SkillLUTClass;
using E = EffectsClass;

namespace {

// Only these categories let the target's resistance weaken the cast; for the others
// EffectWithSpell uses a resistance of 0.
bool Resists(int catagory) {
    return catagory == S::CAT_DAMAGE || catagory == S::CAT_DEBUFF || catagory == S::CAT_DRAINHEALTH ||
           catagory == S::CAT_DRAINMAGIC;
}

bool IsAlive(const UnitClass& u) { return u.IsFlagOn(UnitClass::FLAG_IS_ALIVE); }

// Each ring takes its share of what is left; a negative share makes the cast grow outward.
int FallOff(int power, int ring, int perhex) {
    // At 20 per hex, a power of 100 becomes 80 on ring 1 and 64 on ring 2; at -10 it grows to 110
    // and 121. Ring 0 keeps full power. Integer division can stop the fall early: 4 * 20 / 100 is
    // 0, so 4 stays 4.
    for (int i = 0; i < ring; ++i) power -= power * perhex / 100;
    return power <= 1 ? 1 : power;
}

// Strength and time of one status effect the row lists; whether the target resists it is per kind.
void ApplyStatusEffect(int e, int resisted, int unresisted, int time, EffectsClass& fx, UnitClass* body) {
    // Harmful kinds take the resisted strength, helpful ones the unresisted. Kinds without a case
    // are ignored, so a new status effect needs an entry here.
    switch (e) {
        case E::TYPE_POISON:
        case E::TYPE_PARALYZE:
        case E::TYPE_SHAKEN:
        case E::TYPE_BURN: fx.AddEffect(e, resisted, time); break;
        case E::TYPE_WALL:
        case E::TYPE_SHIELD:
        case E::TYPE_BERZERK: fx.AddEffect(e, unresisted, time); break;
        // Bless and curse, like slow and haste, are opposites: the first kind named is the one to
        // add, the second the one it works against.
        case E::TYPE_BLESS: fx.EffectAddAndNegate(unresisted, time, E::TYPE_BLESS, E::TYPE_CURSE); break;
        case E::TYPE_CURSE: fx.EffectAddAndNegate(resisted, time, E::TYPE_CURSE, E::TYPE_BLESS); break;
        case E::TYPE_SLOW: fx.EffectAddAndNegate(resisted, time, E::TYPE_SLOW, E::TYPE_HASTE); break;
        case E::TYPE_HASTE: fx.EffectAddAndNegate(unresisted, time, E::TYPE_HASTE, E::TYPE_SLOW); break;
        // The shape lasts as long as the borrowed body, which alone carries it.
        case E::TYPE_SHAPESHIFT:
            // The body is null unless this cast has just made a borrowed one. The mark goes on
            // that body and not on the target's own effects, and RevertForm later looks for it
            // there.
            if (body != nullptr) body->Effects->AddEffect(E::TYPE_SHAPESHIFT, 100, 100);
            break;
        default: break;
    }
}

}  // namespace

// Works out the strength first, then applies the row's category, then its status effects. With
// effectunit false it stops after the strength, which gives a forecast, though the target's stats
// are still refreshed. CUCaster and CUTarget may be null; they serve only to name the unit in the
// result and to tell sides apart for a dispel.
CombatUnitClass::SpellResultClass CombatUnitClass::EffectWithSpell(bool effectunit, int ring,
                                                                   const SpellInfoClass& spellinfo, UnitClass& caster,
                                                                   UnitClass& target,
                                                                   const std::shared_ptr<CombatUnitClass>& CUCaster,
                                                                   const std::shared_ptr<CombatUnitClass>& CUTarget) {
    const int id = spellinfo.spell ? spellinfo.spell->type : 0;
    const S::SkillInfo& row = SkillRowOf(id);
    SpellResultClass result;
    result.unit = CUTarget;

    target.RefreshStats();
    const int resistance = Resists(row.catagory) ? target.GetResistance(id) : 0;
    const int p = FallOff(spellinfo.skillpower, ring, row.powerfalloffperhex);
    result.effect = SkillClass::CalcSkillEffect(p, spellinfo.bonus, resistance);
    // Even a fully resisted cast keeps a strength of 1.
    if (result.effect <= 0) result.effect = 1;
    if (!effectunit) return result;

    switch (row.catagory) {
        case S::CAT_DAMAGE:
            // From here effect holds what Damage returned, not the strength that was asked for.
            result.effect = target.Damage(S::HEALTH, row.damagetype, result.effect, false, false, false);
            result.killedunit = !IsAlive(target);
            break;
        case S::CAT_HEAL:
            // A heal does not wake the fallen. The break leaves only the switch, so the row's
            // status effects are still applied below.
            if (!IsAlive(target)) {
                result.effect = 0;
                break;
            }
            if (id == S::PURIFY) {
                if (target.Effects)
                    target.Effects->Purify(SkillClass::CalcSkillEffect(spellinfo.effectpower, spellinfo.bonus, 0));
                target.HealDamageToSkills();
            }
            target.HealSkill(result.effect, S::HEALTH);
            break;
        case S::CAT_BUFF:
            // The new body is only handed back in the result; UseSpell puts it on the unit. The
            // magic cost goes along because it has already been taken from the energy on which the
            // new health is based.
            if (id == S::SHAPESHIFT_BEAR) result.shapeshift = MakeBorrowedBody(target, result.effect, spellinfo.magic);
            break;
        case S::CAT_DEBUFF:
            if (id == S::DISPEL) {
                // Outside battle every target is a member of the caster's own party.
                bool ally = !CUCaster || !CUTarget || CUCaster->alignment == CUTarget->alignment;
                // Dispel works from the full skillpower instead of p, so outer rings are dispelled
                // as strongly as the centre.
                if (target.Effects)
                    target.Effects->Dispel(ally, SkillClass::CalcSkillEffect(spellinfo.skillpower, spellinfo.bonus, 0));
            }
            break;
        case S::CAT_DRAINHEALTH: {
            int d = target.Damage(S::HEALTH, row.damagetype, result.effect, false, false, true);
            result.killedunit = !IsAlive(target);
            // The caster gains the amount Damage returned, not the strength of the cast.
            caster.HealSkill(d, S::HEALTH);
            result.drained = d;
            result.effect = d;
            break;
        }
        case S::CAT_DRAINMAGIC: {
            int d = target.Damage(S::ENERGY, row.damagetype, result.effect, false, false, true);
            caster.HealSkill(d, S::ENERGY);
            result.drained = d;
            result.effect = d;
            break;
        }
        case S::CAT_RESTOREMAGIC:
            if (IsAlive(target))
                target.HealSkill(result.effect, S::ENERGY);
            else
                result.effect = 0;
            break;
        case S::CAT_HALVEHEALTH: target.HalveHealth(); break;
        case S::CAT_SUMMON:
            if (id == S::REVIVE) {
                // The order matters: the unit is marked alive and given one point of health before
                // the heal builds on it. An item heals half of maximum health instead of the
                // cast's strength, so 40 for a maximum of 80.
                target.SetFlag(UnitClass::FLAG_IS_ALIVE);
                target.SetHealthToOne();
                if (spellinfo.type == SpellInfoClass::TYPE_ITEM) result.effect = target.SkillMax(S::HEALTH) / 2;
                target.HealSkill(result.effect, S::HEALTH);
            } else if (spellinfo.type != SpellInfoClass::TYPE_ITEM) {
                // A summoning row that lands on an occupied hex heals the unit standing there,
                // unless the cast came from an item.
                target.HealSkill(result.effect, S::HEALTH);
            }
            break;
        default: break;
    }

    // Both strengths start from effectpower without the ring's fall-off, so status effects are
    // equally strong across the area. They differ only where the category allows resistance.
    const int resisted = SkillClass::CalcSkillEffect(spellinfo.effectpower, spellinfo.bonus, resistance);
    const int unresisted = SkillClass::CalcSkillEffect(spellinfo.effectpower, spellinfo.bonus, 0);
    if (!target.Effects) target.Effects = std::make_shared<EffectsClass>();
    for (std::uint8_t e : row.effects) {
        ApplyStatusEffect(e, resisted, unresisted, spellinfo.duration, *target.Effects, result.shapeshift.get());
    }
    return result;
}
