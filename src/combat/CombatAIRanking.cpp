// Ranking a decision's candidates: one hex-filling cast kept, the fixed adjustments of the
// simulated ratings, the sort, and the pick with its lean towards attacking over moving.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "combat/CombatAIClass.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Random.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Defs = CombatMoveDefs;

int CastSkill(const CombatMoveClass& m) { return m.spell && m.spell->spell ? m.spell->spell->type : 0; }
bool IsCast(const CombatMoveClass& m) { return m.type == Defs::TYPE_SKILL || m.type == Defs::TYPE_ITEM; }

// Raising, summoning and reviving each fill a hex with a unit.
bool FillsAHex(const CombatMoveClass& m) {
    const int s = CastSkill(m);
    return IsCast(m) && (s == S::REANIMATE || s == S::SUMMON || s == S::REVIVE);
}

}  // namespace

void CombatAIClass::MarkUselessFills(Coords hex) {
    const CombatMoveClass* best = nullptr;
    int bestbonus = 0;
    int bestdistance = 100000;
    for (const CombatMoveClass& m : MoveList) {
        if (!FillsAHex(m)) continue;
        const int d = std::abs(m.spell->x - hex.x) + std::abs(m.spell->y - hex.y);
        // The best bonus is kept as the skill's value, which later casts' bonuses are held against.
        if (m.spell->bonus > bestbonus || (d < bestdistance && m.spell->bonus == bestbonus)) {
            best = &m;
            bestbonus = m.spell->spell->GetCurrent();
            bestdistance = d;
        }
    }
    for (CombatMoveClass& m : MoveList)
        if (FillsAHex(m) && &m != best) m.useless = true;
}

void CombatAIClass::AdjustRatings(const CombatUnitClass& unit) {
    const bool berserk = unit.Ptr_ShapeShift && unit.Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_BERZERK) > 0;
    float maxdist = 0.0f;
    for (CombatMoveClass& m : MoveList) {
        if (m.type == Defs::TYPE_ATTACK) maxdist = std::max(maxdist, m.distancefromtarget);
        if (m.type == Defs::TYPE_SKILL && CastSkill(m) == S::SUMMON) {
            // Each creature already summoned makes another one worth less.
            const int n = unit.summonedunitcount;
            const std::int64_t percent = n == 0 ? 110 : std::max(100 - 10 * n, 50);
            m.rating = static_cast<int>(std::clamp<std::int64_t>(m.rating * percent / 100, INT_MIN, INT_MAX));
        }
        // A raging unit only swings its weapon.
        if (berserk && IsCast(m) && (m.type == Defs::TYPE_ITEM || (CastSkill(m) != S::CLEAVE && CastSkill(m) != S::PIERCE)))
            m.rating = -1;
    }
    if (maxdist <= 0.0f) return;
    // Attacks from farther away keep more of their score; the closest keep half.
    for (CombatMoveClass& m : MoveList) {
        if (m.type != Defs::TYPE_ATTACK) continue;
        const float f = std::max(m.distancefromtarget / maxdist, 0.5f) * static_cast<float>(m.rating);
        m.rating = f >= 2147483520.0f ? INT_MAX : f <= -2147483648.0f ? INT_MIN : static_cast<int>(f);
    }
}

void CombatAIClass::SortMoves() {
    // Stable, so the listing order settles ties and a seed always plays out alike.
    std::stable_sort(MoveList.begin(), MoveList.end(), [](const CombatMoveClass& a, const CombatMoveClass& b) {
        return a.rating != b.rating ? a.rating > b.rating : a.positioning > b.positioning;
    });
}

int CombatAIClass::PickFromList() const {
    if (MoveList.empty() || MoveList.front().type != Defs::TYPE_MOVE) return 0;
    for (std::size_t i = 0; i < MoveList.size(); ++i) {
        const CombatMoveClass& m = MoveList[i];
        if (m.type != Defs::TYPE_ATTACK || m.hitsally) continue;
        const int r = platform::Random::shared().range(1, 101);
        if (r < 76 || m.rating == MoveList.front().rating) return static_cast<int>(i);
    }
    return 0;
}
