// The AI's figures of one unit: how hard the other sides hit it and how hard it hits them, by
// weapon and by damage spell, as averages over the units of other sides, in percent of health.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "combat/CombatAIClass.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Hand = UnitClass::Hand;
using std::int64_t;

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

int64_t MaxHealth(const CombatUnitClass& u) {
    const SkillClass* h = u.Ptr_ShapeShift ? u.Ptr_ShapeShift->Skill(S::HEALTH) : nullptr;
    return std::max<int64_t>(h ? h->GetMax() : 0, 1);
}

bool Enemies(const CombatUnitClass& a, const CombatUnitClass& b) { return a.alignment != b.alignment; }

// The expected damage of both hands of one trial exchange; neither side is changed.
int64_t TrialDamage(CombatUnitClass& attacker, CombatUnitClass& defender) {
    int64_t sum = 0;
    for (Hand hand : {Hand::right, Hand::left}) {
        const auto r = attacker.AttackWithHand(false, 100, true, false, hand, 1, attacker.hex, attacker, defender,
                                               CombatUnitClass::AttackBonusClass{});
        if (r.successfull) sum += r.damage;
    }
    return sum;
}

// The largest effect of the caster's usable damage spells on the target, and the longest reach
// among them; none when the caster has no such spell.
struct SpellThreat {
    bool any = false;
    int64_t best = 0;
    int range = 0;
};

SpellThreat BestDamageSpell(const std::shared_ptr<CombatUnitClass>& caster,
                            const std::shared_ptr<CombatUnitClass>& target) {
    SpellThreat t;
    const SkillLUTClass* table = GameEngine::Ptr_SkillLUT;
    if (table == nullptr || !caster->Ptr_ShapeShift || !target->Ptr_ShapeShift) return t;
    UnitClass& body = *caster->Ptr_ShapeShift;
    for (const auto& s : body.GetValidSpellList(true, *table)) {
        if (!s || table->Row(s->type).catagory != S::CAT_DAMAGE || s->AI != 1) continue;
        if (!body.CanUseSkill(*s, true, true, *table)) continue;
        SpellInfoClass cast;
        cast.FromSpell(s, &body);
        const auto r = CombatUnitClass::EffectWithSpell(false, 0, cast, body, *target->Ptr_ShapeShift, caster, target);
        t.any = true;
        t.best = std::max<int64_t>(t.best, r.effect);
        t.range = std::max(t.range, cast.range);
    }
    return t;
}

}  // namespace

void CombatAIClass::GetPhysicalDefense(CombatUnitClass& Ptr_Unit, const UnitList& UnitList) {
    int64_t sum = 0;
    int64_t n = 0;
    for (const auto& e : UnitList) {
        if (!e || e.get() == &Ptr_Unit || !Enemies(*e, Ptr_Unit)) continue;
        sum += TrialDamage(*e, Ptr_Unit);
        ++n;
    }
    Ptr_Unit.AIData.physicaldefense = Clamp(100 - (sum / std::max<int64_t>(n, 1)) * 100 / MaxHealth(Ptr_Unit));
}

void CombatAIClass::GetPhysicalDamage(CombatUnitClass& Ptr_Unit, const UnitList& UnitList) {
    int64_t sum = 0;
    int64_t n = 0;
    for (const auto& e : UnitList) {
        if (!e || e.get() == &Ptr_Unit || !Enemies(*e, Ptr_Unit)) continue;
        sum += TrialDamage(Ptr_Unit, *e) * 100 / MaxHealth(*e);
        ++n;
    }
    Ptr_Unit.AIData.physicaldamage = Clamp(sum / std::max<int64_t>(n, 1));
    Ptr_Unit.AIData.physicalrange = Ptr_Unit.Ptr_ShapeShift ? Ptr_Unit.Ptr_ShapeShift->GetPhysicalAttackRange() : 0;
}

void CombatAIClass::GetMagicalDefense(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList) {
    int64_t sum = 0;
    int64_t n = 0;
    for (const auto& e : UnitList) {
        if (!e || e == Ptr_Unit || !Enemies(*e, *Ptr_Unit)) continue;
        const SpellThreat t = BestDamageSpell(e, Ptr_Unit);
        if (!t.any) continue;
        sum += t.best;
        ++n;
    }
    Ptr_Unit->AIData.magicaldefense = Clamp(100 - (sum / std::max<int64_t>(n, 1)) * 100 / MaxHealth(*Ptr_Unit));
}

void CombatAIClass::GetMagicalDamage(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList) {
    int64_t sum = 0;
    int64_t n = 0;
    int range = 0;
    for (const auto& e : UnitList) {
        if (!e || e == Ptr_Unit || !Enemies(*e, *Ptr_Unit)) continue;
        const SpellThreat t = BestDamageSpell(Ptr_Unit, e);
        if (!t.any) continue;
        sum += t.best * 100 / MaxHealth(*e);
        ++n;
        range = std::max(range, t.range);
    }
    Ptr_Unit->AIData.magicaldamage = Clamp(sum / std::max<int64_t>(n, 1));
    Ptr_Unit->AIData.magicalrange = range / 100;
}
