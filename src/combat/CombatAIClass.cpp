#include "combat/CombatAIClass.h"

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"

// Every unit may defend, so that candidate always exists; choosing among the others comes with
// the AI's judging of the battlefield.
CombatMoveClass CombatAIClass::GetBestMove(int /*unitindex*/, const std::shared_ptr<CombatUnitClass>& /*Ptr_Unit*/) {
    CombatMoveClass defend;
    defend.type = CombatMoveDefs::TYPE_DEFEND;
    return defend;
}

void CombatAIClass::ExecuteMove(bool simulation, CombatMoveClass move, int unitindex) {
    if (Ptr_CombatEngine == nullptr) return;
    auto& units = Ptr_CombatEngine->Units;
    if (unitindex < 0 || unitindex >= static_cast<int>(units.size())) return;
    CombatUnitClass& unit = *units[static_cast<std::size_t>(unitindex)];
    if (move.type == CombatMoveDefs::TYPE_DEFEND) unit.Defend(simulation, 1.0f, *Ptr_CombatEngine);
}

CombatMoveClass CombatAIClass::Skill(const SpellInfoClass& info, int x, int y) const {
    CombatMoveClass move;
    move.type = CombatMoveDefs::TYPE_SKILL;
    move.spell = std::make_shared<SpellInfoClass>(info);
    move.spell->x = x;
    move.spell->y = y;
    return move;
}
