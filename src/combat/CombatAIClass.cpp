/*
 * Builds cast candidates, each owning its copy of the cast, because ListCasts aims one cast at
 * many hexes in turn.
 */
#include "combat/CombatAIClass.h"

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"

CombatMoveClass CombatAIClass::Skill(const SpellInfoClass& info, int x, int y) const {
    CombatMoveClass move;
    move.type = CombatMoveDefs::TYPE_SKILL;
    move.spell = std::make_shared<SpellInfoClass>(info);
    move.spell->x = x;
    move.spell->y = y;
    return move;
}
