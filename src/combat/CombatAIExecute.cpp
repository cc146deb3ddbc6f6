// Carrying out one move: for real on the field, or on fresh copies of every unit when the AI
// looks ahead. Both follow the same rules, so a candidate is judged by what it would really do.
#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

constexpr float AIM_PAUSE = 0.2f;

// Casts at the caster itself, at all of its side or around it need no aim on screen.
bool ShowsAim(const SpellInfoClass& cast) {
    if (!cast.spell || GameEngine::Ptr_SkillLUT == nullptr) return false;
    const int targets = GameEngine::Ptr_SkillLUT->Row(cast.spell->type).targets;
    return targets != SkillLUTClass::TARGETS_SELF && targets != SkillLUTClass::TARGETS_ALLIES_IGNORE_RANGE &&
           targets != SkillLUTClass::TARGETS_ENEMIES_AROUND_HEX;
}

void QueueWait(CombatEventSystem& events, float t) {
    auto e = std::make_shared<CombatEventClass>();
    e->Wait(t);
    events.AddEvent(e);
}

}  // namespace

void CombatAIClass::ExecuteMove(bool simulation, CombatMoveClass& move, int unitindex) {
    if (Ptr_CombatEngine == nullptr) return;
    if (simulation && lookahead.Active()) {
        LookAhead(move, unitindex);
        return;
    }
    CombatEngine& engine = *Ptr_CombatEngine;
    CombatEngine::UnitList copies;
    if (simulation && move.type == CombatMoveDefs::TYPE_MOVE && shortcuts.fieldonce && shortcuts.standins) {
        // A move's score reads only where units stand, their sides and figures (no strength):
        // only the mover needs a whole copy.
        copies.reserve(engine.Units.size());
        for (std::size_t i = 0; i < engine.Units.size(); ++i) {
            const auto& u = engine.Units[i];
            if (!u)
                copies.push_back(std::make_shared<CombatUnitClass>());
            else if (static_cast<int>(i) == unitindex)
                copies.push_back(u->GetCopyOfUnit(shortcuts.oneblock));
            else
                copies.push_back(u->GetStandInOfUnit());
        }
    } else if (simulation) {
        copies = engine.MakeCopyOfUnits(shortcuts.oneblock);
    }
    CombatEngine::UnitList& L = simulation ? copies : engine.Units;
    if (CarryOut(simulation, move, L, unitindex) && simulation) ScoreSimulatedMove(move, L, unitindex);
}

bool CombatAIClass::CarryOut(bool simulation, CombatMoveClass& move, UnitList& L, int unitindex) {
    CombatEngine& engine = *Ptr_CombatEngine;
    if (unitindex < 0 || unitindex >= static_cast<int>(L.size()) || !L[static_cast<std::size_t>(unitindex)]) return false;
    const std::shared_ptr<CombatUnitClass> X = L[static_cast<std::size_t>(unitindex)];

    switch (move.type) {
        case CombatMoveDefs::TYPE_MOVE: X->MoveToHex(simulation, move.hex, 1.0f, engine); break;
        case CombatMoveDefs::TYPE_ATTACK:
            // The candidate list holds only attack hexes the unit can reach: the copy stands there.
            if (simulation) X->hex = Coords(move.hex.x, move.hex.y);
            if (engine.CheckHexForUnit(move.target.x, move.target.y) != -1) {
                move.hitsally = X->AttackWithWeapon(simulation, move.hex, Coords(move.target.x, move.target.y), L);
                if (engine.Grid != nullptr) {
                    move.distancefromtarget = engine.Grid->FindDistanceBetween2Hexes(move.hex, move.target);
                }
            }
            break;
        case CombatMoveDefs::TYPE_DEFEND: X->Defend(simulation, 1.0f, engine); break;
        case CombatMoveDefs::TYPE_SKILL:
        case CombatMoveDefs::TYPE_ITEM: {
            if (!move.spell) break;
            if (!simulation && ShowsAim(*move.spell)) {
                CombatEventSystem& events = *engine.CombatEventHandler;
                auto range = engine.QueueEvent(CombatEventDefs::TYPE_HIGHLIGHTSPELLRANGE);
                range->units.push_back(X);
                range->spellinfo = move.spell;
                QueueWait(events, AIM_PAUSE);
                events.SelectSpellAreaHex(X, move.spell);
                QueueWait(events, AIM_PAUSE);
            }
            const SaveDataClass* save = GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->SaveData.get() : nullptr;
            X->UseSpell(save ? save->difficulty : SaveDataClassDifficulty::normal, simulation, L, move, 1.0f, X->Ref_PartyPtr);
            break;
        }
        default: break;
    }
    return true;
}
