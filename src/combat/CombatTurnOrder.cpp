// Who acts next: initiative grows tick by tick and the first unit past a turn's length acts,
// paying one turn and keeping the excess.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {
constexpr float LENSE_SPEED_TURN = 8.0f;
const ByteColor SPEED_UP_TEXT(100, 150, 240, 255);

// A unit without a body counts as dead, so it gains no initiative and is never picked for a turn.
bool IsAlive(const CombatUnitClass& u) { return u.Ptr_ShapeShift && u.Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE); }
}  // namespace

void CombatEngine::AdvanceTime() {
    for (const auto& u : Units) {
        if (IsAlive(*u)) u->AdvanceInitiative();
    }
}

// Returns an index into Units, or -1 when nobody is ready. Reaching exactly TURN_LENGTH is enough,
// and on a tie the unit earlier in the list goes first.
int CombatEngine::GetNextUnitWhichHasTurn() const {
    int next = -1;
    for (std::size_t i = 0; i < Units.size(); ++i) {
        const CombatUnitClass& u = *Units[i];
        if (!IsAlive(u) || u.initiative <= TURN_LENGTH - 1) continue;
        // Only a strictly higher initiative displaces an earlier unit.
        if (next == -1 || u.initiative > Units[static_cast<std::size_t>(next)]->initiative) next = static_cast<int>(i);
    }
    return next;
}

// Ticks time only while nobody is ready. When one tick readies two units, the second keeps its
// initiative and is found by the next call without another tick.
void CombatEngine::AdvanceTimeTillUnitTurn() {
    // With nobody alive no tick could ever find a turn.
    if (std::none_of(Units.begin(), Units.end(), [](const auto& u) { return IsAlive(*u); })) return;
    int a = GetNextUnitWhichHasTurn();
    while (a == -1) {
        AdvanceTime();
        a = GetNextUnitWhichHasTurn();
    }
    Grid->SetHexLenseVisibility(true);
    const std::shared_ptr<CombatUnitClass> u = Units[static_cast<std::size_t>(a)];
    // Counts down once per turn of this unit, not per tick, and stops at 0.
    u->summonedunitcount = std::max(u->summonedunitcount - 1, 0);
    // Subtracting instead of resetting carries the surplus over: TURN_LENGTH + 7 leaves 7 towards
    // the next turn.
    u->initiative -= TURN_LENGTH;
    QueueLenseMove(u->hex, LENSE_SPEED_TURN);

    // Each turn taken trains speed, on the original unit and not on a borrowed body.
    if (u->Ptr_OriginalUnit && u->Ptr_OriginalUnit->TrainSkill(SkillLUTClass::SPEED, 0)) {
        auto text = std::make_shared<CombatEventClass>();
        text->FloatHexTextSingle(0.0f, EventHex(u), GameEngine::Ptr_SkillLUT->Row(SkillLUTClass::SPEED).name + " UP!",
                                 0.15f, SPEED_UP_TEXT);
        CombatEventHandler->AddEvent(text);
    }
    // Queued last, so the lens move and any text come before the turn is set. The event carries
    // the unit's index in Units.
    QueueEvent(CombatEventDefs::TYPE_SETUNITTURN)->intvars.push_back(a);
    SetPhase(PHASE_EXECUTEEVENTS, -1);
}

// Drops whatever events are still pending, then lets the AI choose and carry out a move for the
// unit. An index out of range queues no move, yet the phase still changes so that the battle goes
// on.
void CombatEngine::AutoMove(int unit) {
    CombatEventHandler->ClearEvents();
    if (unit >= 0 && unit < static_cast<int>(Units.size())) {
        // Both hooks are optional; the second receives the chosen move before it is carried out.
        if (BeforeAIDecision) BeforeAIDecision(unit);
        CombatMoveClass move = AIEngine->GetBestMove(unit, Units[static_cast<std::size_t>(unit)]);
        if (AfterAIDecision) AfterAIDecision(unit, move);
        AIEngine->ExecuteMove(false, move, unit);
    }
    SetPhase(PHASE_EXECUTEEVENTS, -1);
}
