// A decision's candidates carried out on its one scratch field: what each may change is told from
// the candidate before it is carried out, and only that is put back afterwards.
#include <algorithm>
#include <vector>

#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"

void CombatAIClass::TouchWhatItCanChange(const CombatMoveClass& move, int unitindex) {
    CombatEngine& engine = *Ptr_CombatEngine;
    UnitList& L = lookahead.Units();
    if (unitindex < 0 || unitindex >= static_cast<int>(L.size()) || !L[static_cast<std::size_t>(unitindex)]) return;
    CombatUnitClass& X = *L[static_cast<std::size_t>(unitindex)];
    lookahead.Touch(static_cast<std::size_t>(unitindex));

    // A move walks only the mover; a stand changes nothing in a look-ahead.
    std::vector<Coords> reached;
    switch (move.type) {
        case CombatMoveDefs::TYPE_ATTACK:
            // A shot's pattern depends on where the shooter stands.
            X.hex = Coords(move.hex.x, move.hex.y);
            if (engine.CheckHexForUnit(move.target.x, move.target.y) != -1)
                reached = X.HexesAttackStrikes(move.hex, Coords(move.target.x, move.target.y), L);
            break;
        case CombatMoveDefs::TYPE_SKILL:
        case CombatMoveDefs::TYPE_ITEM:
            // The cast pays from the caster and reaches every unit of its area; what it makes on
            // an empty hex is added to the list, and dropped again with the restore.
            if (move.spell)
                reached = engine.GetValidHexesForSpell(X, *move.spell, move.spell->x, move.spell->y, move.spell->area, false);
            break;
        default: break;
    }
    if (reached.empty()) return;
    for (std::size_t i = 0; i < L.size(); ++i) {
        const auto& u = L[i];
        if (u && std::any_of(reached.begin(), reached.end(), [&](const Coords& h) { return h.SameCell(u->hex); }))
            lookahead.Touch(i);
    }
}

void CombatAIClass::LookAhead(CombatMoveClass& move, int unitindex) {
    TouchWhatItCanChange(move, unitindex);
    UnitList& L = lookahead.Units();
    bool done = false;
    if (move.type == CombatMoveDefs::TYPE_MOVE && unitindex >= 0 && unitindex < static_cast<int>(L.size()) &&
        L[static_cast<std::size_t>(unitindex)]) {
        // Every move starts from the same copy on the same field: its crossing hexes are filled once.
        CombatEngine& engine = *Ptr_CombatEngine;
        CombatUnitClass& X = *L[static_cast<std::size_t>(unitindex)];
        if (!fieldnow.crossingknown) engine.SetValidCrossingHexes(X);
        fieldnow.crossingknown = true;
        X.WalkToHex(true, move.hex, 1.0f, engine);
        done = true;
    } else {
        fieldnow.crossingknown = false;
        done = CarryOut(true, move, L, unitindex);
    }
    if (done) ScoreSimulatedMove(move, L, unitindex);
    lookahead.Restore();
}
