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

CombatMoveClass CombatAIClass::Skill(const SpellInfoClass& info, int x, int y) const {
    CombatMoveClass move;
    move.type = CombatMoveDefs::TYPE_SKILL;
    move.spell = std::make_shared<SpellInfoClass>(info);
    move.spell->x = x;
    move.spell->y = y;
    return move;
}
