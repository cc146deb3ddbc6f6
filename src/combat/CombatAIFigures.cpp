// The AI's figures of one unit: how hard the other sides hit it and how hard it hits them, by
// weapon and by damage spell, as averages over the units of other sides, in percent of health.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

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

// The expected damage of both hands of one trial exchange; neither side is changed but for its
// refreshed statistics, which refreshed says are refreshed already.
int64_t TrialDamage(CombatUnitClass& attacker, CombatUnitClass& defender, bool refreshed = false) {
    int64_t sum = 0;
    for (Hand hand : {Hand::right, Hand::left}) {
        const CombatUnitClass::AttackBonusClass none;
        const auto r = refreshed ? attacker.AttackWithHandRefreshed(false, 100, true, false, hand, 1, attacker.hex,
                                                                    attacker, defender, none)
                                 : attacker.AttackWithHand(false, 100, true, false, hand, 1, attacker.hex, attacker,
                                                           defender, none);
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

// The caster's usable damage spells, as cast.
std::vector<SpellInfoClass> DamageCasts(const CombatUnitClass& caster) {
    std::vector<SpellInfoClass> casts;
    const SkillLUTClass* table = GameEngine::Ptr_SkillLUT;
    if (table == nullptr || !caster.Ptr_ShapeShift) return casts;
    UnitClass& body = *caster.Ptr_ShapeShift;
    for (const auto& s : body.GetValidSpellList(true, *table)) {
        if (!s || table->Row(s->type).catagory != S::CAT_DAMAGE || s->AI != 1) continue;
        if (!body.CanUseSkill(*s, true, true, *table)) continue;
        SpellInfoClass cast;
        cast.FromSpell(s, &body);
        casts.push_back(std::move(cast));
    }
    return casts;
}

// What those casts would do to the target; both units have bodies.
SpellThreat ThreatOf(const std::vector<SpellInfoClass>& casts, const std::shared_ptr<CombatUnitClass>& caster,
                     const std::shared_ptr<CombatUnitClass>& target) {
    SpellThreat t;
    for (const SpellInfoClass& cast : casts) {
        const auto r =
            CombatUnitClass::EffectWithSpell(false, 0, cast, *caster->Ptr_ShapeShift, *target->Ptr_ShapeShift, caster, target);
        t.any = true;
        t.best = std::max<int64_t>(t.best, r.effect);
        t.range = std::max(t.range, cast.range);
    }
    return t;
}

SpellThreat BestDamageSpell(const std::shared_ptr<CombatUnitClass>& caster,
                            const std::shared_ptr<CombatUnitClass>& target) {
    if (GameEngine::Ptr_SkillLUT == nullptr || !caster->Ptr_ShapeShift || !target->Ptr_ShapeShift) return {};
    return ThreatOf(DamageCasts(*caster), caster, target);
}

bool Skipped(const std::shared_ptr<CombatUnitClass>& e, const CombatUnitClass& unit) {
    return !e || e.get() == &unit || !Enemies(*e, unit);
}

// The four figures of one unit from what passes between it and each unit j of the list:
// taken(j) and dealt(j) the damage of one trial exchange, threat(j) and reach(j) the damage spells.
template <class Blows>
void PhysicalDefenseFrom(CombatUnitClass& unit, const CombatAIClass::UnitList& list, Blows taken) {
    int64_t sum = 0, n = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (Skipped(list[j], unit)) continue;
        sum += taken(j);
        ++n;
    }
    unit.AIData.physicaldefense = Clamp(100 - (sum / std::max<int64_t>(n, 1)) * 100 / MaxHealth(unit));
}

template <class Blows>
void PhysicalDamageFrom(CombatUnitClass& unit, const CombatAIClass::UnitList& list, Blows dealt) {
    int64_t sum = 0, n = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (Skipped(list[j], unit)) continue;
        sum += dealt(j) * 100 / MaxHealth(*list[j]);
        ++n;
    }
    unit.AIData.physicaldamage = Clamp(sum / std::max<int64_t>(n, 1));
    unit.AIData.physicalrange = unit.Ptr_ShapeShift ? unit.Ptr_ShapeShift->GetPhysicalAttackRange() : 0;
}

template <class Spells>
void MagicalDefenseFrom(CombatUnitClass& unit, const CombatAIClass::UnitList& list, Spells threat) {
    int64_t sum = 0, n = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (Skipped(list[j], unit)) continue;
        const SpellThreat t = threat(j);
        if (!t.any) continue;
        sum += t.best;
        ++n;
    }
    unit.AIData.magicaldefense = Clamp(100 - (sum / std::max<int64_t>(n, 1)) * 100 / MaxHealth(unit));
}

template <class Spells>
void MagicalDamageFrom(CombatUnitClass& unit, const CombatAIClass::UnitList& list, Spells reach) {
    int64_t sum = 0, n = 0;
    int range = 0;
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (Skipped(list[j], unit)) continue;
        const SpellThreat t = reach(j);
        if (!t.any) continue;
        sum += t.best * 100 / MaxHealth(*list[j]);
        ++n;
        range = std::max(range, t.range);
    }
    unit.AIData.magicaldamage = Clamp(sum / std::max<int64_t>(n, 1));
    unit.AIData.magicalrange = range / 100;
}

}  // namespace

void CombatAIClass::GetPhysicalDefense(CombatUnitClass& Ptr_Unit, const UnitList& UnitList) {
    PhysicalDefenseFrom(Ptr_Unit, UnitList, [&](std::size_t j) { return TrialDamage(*UnitList[j], Ptr_Unit); });
}

void CombatAIClass::GetPhysicalDamage(CombatUnitClass& Ptr_Unit, const UnitList& UnitList) {
    PhysicalDamageFrom(Ptr_Unit, UnitList, [&](std::size_t j) { return TrialDamage(Ptr_Unit, *UnitList[j]); });
}

void CombatAIClass::GetMagicalDefense(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList) {
    MagicalDefenseFrom(*Ptr_Unit, UnitList, [&](std::size_t j) { return BestDamageSpell(UnitList[j], Ptr_Unit); });
}

void CombatAIClass::GetMagicalDamage(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList) {
    MagicalDamageFrom(*Ptr_Unit, UnitList, [&](std::size_t j) { return BestDamageSpell(Ptr_Unit, UnitList[j]); });
}

void CombatAIClass::GetAllFigures(const UnitList& units) {
    // Each ordered pair of foes is judged once, not once for each of its two units, and each
    // caster's spells are listed once: trial exchanges and spell effects change neither side.
    const std::size_t n = units.size();
    std::vector<int64_t> blows(n * n, 0);
    std::vector<SpellThreat> spells(n * n);
    auto foes = [&](std::size_t a, std::size_t d) { return a != d && units[a] && units[d] && !Skipped(units[a], *units[d]); };
    // Every unit with a foe refreshes its statistics once: a trial blow would refresh both
    // bodies again each time and change nothing more.
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t d = 0; d < n; ++d) {
            if (!foes(a, d)) continue;
            units[a]->RefreshUnitStats();
            break;
        }
    }
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t d = 0; d < n; ++d)
            if (foes(a, d)) blows[a * n + d] = TrialDamage(*units[a], *units[d], true);
    for (std::size_t a = 0; a < n; ++a) {
        if (!units[a] || !units[a]->Ptr_ShapeShift || GameEngine::Ptr_SkillLUT == nullptr) continue;
        const std::vector<SpellInfoClass> casts = DamageCasts(*units[a]);
        for (std::size_t d = 0; d < n; ++d)
            if (a != d && units[d] && units[d]->Ptr_ShapeShift && !Skipped(units[a], *units[d]))
                spells[a * n + d] = ThreatOf(casts, units[a], units[d]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!units[i]) continue;
        CombatUnitClass& u = *units[i];
        PhysicalDefenseFrom(u, units, [&](std::size_t j) { return blows[j * n + i]; });
        MagicalDefenseFrom(u, units, [&](std::size_t j) { return spells[j * n + i]; });
        PhysicalDamageFrom(u, units, [&](std::size_t j) { return blows[i * n + j]; });
        MagicalDamageFrom(u, units, [&](std::size_t j) { return spells[i * n + j]; });
    }
}
