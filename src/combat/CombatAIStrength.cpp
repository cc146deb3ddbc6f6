// How the AI judges an outcome: the strength of each unit, each side's share of the average
// strength, where each unit stands relative to the others, and the whole score of a candidate
// carried out on copies. Everything is compared with the field as it stands now.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "combat/LookAheadField.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using E = EffectsClass;
using std::int64_t;

int Clamp(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
int64_t AtLeast1(int64_t v) { return std::max<int64_t>(v, 1); }

int Percent(const UnitClass& body, int skill) {
    const SkillClass* s = body.Skill(skill);
    return s ? s->GetPercentInt() : 0;
}

// A pool (wall or shield) counts as health, the more the weaker the unit is against what it blocks.
int64_t PoolBonus(const UnitClass& body, int effect, int defense, int healthpercent) {
    if (body.EffectStrength(effect) <= 0) return 0;
    const SkillClass* h = body.Skill(S::HEALTH);
    const int64_t w = static_cast<int64_t>(body.EffectStrength(effect)) * 100 / AtLeast1(h ? h->GetMax() : 0);
    const int64_t bonus = (100 - static_cast<int64_t>(defense)) * w / 200;
    return healthpercent < 51 ? bonus * 2 : bonus;
}

struct Averages {
    int64_t own = 0;
    int64_t other = 0;
};

// With field, units is its list: a copy the candidate could not change has the strength it was
// made with.
Averages StrengthAverages(PartyAlignment alignment, const CombatAIClass::UnitList& units,
                          LookAheadField* field = nullptr) {
    int64_t own = 0, other = 0, nown = 0, nother = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& u = units[i];
        if (!u) continue;
        const int s = field && !field->Touched(i) && i < field->Made() ? field->StrengthAsMade(i) : u->GetCurrentStrength();
        if (u->alignment == alignment) {
            own += s;
            ++nown;
        } else {
            other += s;
            ++nother;
        }
    }
    return {own / AtLeast1(nown), other / AtLeast1(nother)};
}

int64_t SideLocations(PartyAlignment alignment, const CombatAIClass::UnitList& units) {
    int64_t sum = 0;
    for (const auto& u : units)
        if (u && u->alignment == alignment) sum += CombatAIClass::RateUnitLocationOnBattlefield(*u, units);
    return sum;
}

}  // namespace

int CombatUnitClass::GetCurrentStrength() {
    if (!Ptr_ShapeShift) return 0;
    UnitClass& body = *Ptr_ShapeShift;
    const int64_t base = 1000 + 10 * static_cast<int64_t>(body.level);
    if (!body.IsFlagOn(UnitClass::FLAG_IS_ALIVE)) return Clamp(-base);
    body.RefreshStats();

    int64_t d = base + Percent(body, S::ENERGY) * base / 2000;
    if (isdefending) d = d * 115 / 100;
    const int healthpercent = Percent(body, S::HEALTH);
    int64_t h = healthpercent;
    h += PoolBonus(body, E::TYPE_WALL, AIData.physicaldefense, healthpercent);
    h += PoolBonus(body, E::TYPE_SHIELD, AIData.magicaldefense, healthpercent);

    const EffectsClass* fx = body.Effects.get();
    auto s = [&](int e, int m) -> int64_t { return fx && fx->HasEffect(e) ? fx->GetEffectAddToUnitStrength(e, m) : 0; };
    const int64_t pd = AIData.physicaldefense, md = AIData.magicaldefense, pdmg = AIData.physicaldamage;
    const int64_t overall = 200 - pd - md + pdmg;
    int64_t a = -s(E::TYPE_POISON, 2);
    a += s(E::TYPE_BLESS, 2) * overall;
    a += s(E::TYPE_BERZERK, 2) * (pd + pdmg - 100);
    a += s(E::TYPE_SHAPESHIFT, 5);
    a -= s(E::TYPE_CURSE, 2) * overall;
    a -= s(E::TYPE_BURN, 2);
    a -= s(E::TYPE_PARALYZE, 2);
    a -= s(E::TYPE_SHAKEN, 2);
    a += s(E::TYPE_HASTE, 2);
    a -= s(E::TYPE_SLOW, 2);

    // Both factors held to 32 bits so that the product fits: an effect of absurd strength must
    // not wrap a strength into its opposite.
    const int64_t v = std::clamp<int64_t>(d + a, INT_MIN, INT_MAX) * std::clamp<int64_t>(h, INT_MIN, INT_MAX);
    if (v < -99) return 0;
    return Clamp(v / 100);
}

LookAheadField* CombatAIClass::OnLookAhead(const UnitList& SimUnits) const {
    return lookahead.Active() && &SimUnits == &lookahead.Units() ? &lookahead : nullptr;
}

int CombatAIClass::AssessBattleFieldStrength(PartyAlignment alignment, const UnitList& SimUnits, bool hitsally) const {
    // The real field does not change while a decision looks ahead, and its strengths' refreshes
    // change nothing after the first.
    Averages before;
    FieldNow& now = fieldnow;
    if (now.deciding && now.side == alignment && now.strengthknown) {
        before = {now.own, now.other};
    } else {
        before = StrengthAverages(alignment, Ptr_CombatEngine->Units);
        if (now.deciding && now.side == alignment) {
            now.own = before.own;
            now.other = before.other;
            now.strengthknown = true;
        }
    }
    Averages after = StrengthAverages(alignment, SimUnits, OnLookAhead(SimUnits));
    if (hitsally) after.own /= 2;
    const int64_t own = AtLeast1(after.own);
    const int64_t shareafter = own * 1000 / (own + AtLeast1(after.other));
    const int64_t bown = AtLeast1(before.own);
    const int64_t sharebefore = bown * 1000 / (bown + AtLeast1(before.other));
    return Clamp(AtLeast1(shareafter) * 1000 / AtLeast1(sharebefore));
}

int CombatAIClass::RateUnitLocationOnBattlefield(const CombatUnitClass& unit, const UnitList& Battlefield) {
    int64_t allies = 0, enemies = 0, nallies = 0, nenemies = 0;
    for (const auto& o : Battlefield) {
        if (!o || o.get() == &unit) continue;
        const int64_t d = CombatUnitClass::GetDistanceBetween2Units(unit.hex, o->hex);
        if (o->alignment == unit.alignment) {
            allies += d * 10 / 4;
            ++nallies;
        } else {
            enemies += d * 10;
            ++nenemies;
        }
    }
    return Clamp(10000 - enemies / AtLeast1(nenemies) - allies / AtLeast1(nallies));
}

int CombatAIClass::AssessBattleFieldPositions(PartyAlignment alignment, const UnitList& SimUnits) const {
    FieldNow& now = fieldnow;
    int64_t before = 0;
    if (now.deciding && now.side == alignment && now.locationsknown) {
        before = now.locations;
    } else {
        before = SideLocations(alignment, Ptr_CombatEngine->Units);
        if (now.deciding && now.side == alignment) {
            now.locations = before;
            now.locationsknown = true;
        }
    }
    int64_t after = 0;
    const LookAheadField* field = OnLookAhead(SimUnits);
    if (field && field->StandsAsMade() && now.side == alignment) {
        // Nobody moved: the copies stand as they were made.
        if (!now.copieslocationsknown) {
            now.copieslocations = SideLocations(alignment, SimUnits);
            now.copieslocationsknown = true;
        }
        after = now.copieslocations;
    } else {
        after = SideLocations(alignment, SimUnits);
    }
    return Clamp(AtLeast1(after) * 10000 / AtLeast1(before));
}

void CombatAIClass::ScoreSimulatedMove(CombatMoveClass& move, const UnitList& copies, int unitindex) const {
    if (unitindex < 0 || unitindex >= static_cast<int>(copies.size()) || !copies[static_cast<std::size_t>(unitindex)])
        return;
    const CombatUnitClass& x = *copies[static_cast<std::size_t>(unitindex)];
    int64_t rating = 1000;
    if (move.type != CombatMoveDefs::TYPE_MOVE || !shortcuts.fieldonce)
        rating = AssessBattleFieldStrength(x.alignment, copies, move.hitsally);
    if (move.type == CombatMoveDefs::TYPE_MOVE) rating = 1000;
    int64_t positioning = AssessBattleFieldPositions(x.alignment, copies);

    // Standing further along a path towards an enemy earns more; the bonuses compound.
    for (const AIUnitTargets& t : UnitTargets) {
        const auto at = std::find_if(t.path.begin(), t.path.end(), [&](const Coords& c) { return c.SameCell(move.hex); });
        if (at == t.path.end()) continue;
        const int64_t k = at - t.path.begin();
        positioning = std::clamp<int64_t>(positioning + (k + 1) * positioning / 100, INT_MIN, INT_MAX);
    }

    int64_t allyterm = 0, threat = 0, nallies = 0, nenemies = 0;
    const CombatUnitClass::AIDataClass& me = x.AIData;
    for (const auto& o : copies) {
        if (!o || o.get() == &x) continue;
        const int64_t d = CombatUnitClass::GetDistanceBetween2Units(x.hex, o->hex);
        if (o->alignment == x.alignment) {
            allyterm += (100 - static_cast<int64_t>(me.physicaldefense)) * d / 5;
            ++nallies;
            continue;
        }
        ++nenemies;
        const CombatUnitClass::AIDataClass& them = o->AIData;
        // Out of its own reach a unit loses what it could deal: that counts against the hex, or
        // two wary sides would keep away from each other for ever.
        if (d > me.physicalrange) threat += static_cast<int64_t>(me.physicaldamage) * (d - me.physicalrange);
        if (d > me.magicalrange) threat += static_cast<int64_t>(me.magicaldamage) * (d - me.magicalrange);
        if (d <= them.physicalrange) threat += static_cast<int64_t>(them.physicaldamage) * (them.physicalrange - d + 1) / 2;
        if (d <= them.magicalrange) threat += static_cast<int64_t>(them.magicaldamage) * (them.magicalrange - d + 1) / 2;
    }
    positioning -= allyterm / AtLeast1(nallies) + threat / AtLeast1(nenemies);

    if (move.type == CombatMoveDefs::TYPE_DEFEND) {
        rating = 1;
        positioning = 1;
    }
    move.rating = Clamp(rating);
    move.positioning = Clamp(positioning);
}
