#pragma once
// The combat AI: picks the move of a unit the player does not steer and carries a move out. One
// per battle controller, made at its initialisation.
#include <memory>

#include "combat/CombatMoveClass.h"

class CombatEngine;
class CombatUnitClass;
class SpellInfoClass;

class CombatAIClass {
public:
    CombatEngine* Ptr_CombatEngine = nullptr;

    // The move the unit at unitindex of the controller's Units should make; never empty.
    CombatMoveClass GetBestMove(int unitindex, const std::shared_ptr<CombatUnitClass>& Ptr_Unit);
    // Carries the move out: for real on the battle, or on copies when simulating. What the move
    // learns (ally struck, distance, scores) is written back into it.
    void ExecuteMove(bool simulation, CombatMoveClass& move, int unitindex);
    // A cast move aimed at (x, y), with its own copy of the cast; info is left as it was.
    CombatMoveClass Skill(const SpellInfoClass& info, int x, int y) const;
};
