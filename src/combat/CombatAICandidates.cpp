// The candidate moves the AI weighs, and the log of a decision's ranked list.
#include <string>

#include "combat/CombatAIClass.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

// Gives an empty string for a move without a cast; a missing item, table or spell only leaves the
// name blank.
std::string CastPart(const CombatMoveClass& m) {
    const SpellInfoClass* c = m.spell.get();
    if (c == nullptr) return {};
    std::string name;
    if (m.type == CombatMoveDefs::TYPE_ITEM) {
        // Two levels are checked, the cast's item and the item inside it, since either may be
        // null.
        name = "ITEM " + (c->item && c->item->item ? c->item->item->name : std::string());
    } else {
        const SkillLUTClass* table = GameEngine::Ptr_SkillLUT;
        name = "SPELL " + (table && c->spell ? table->Row(c->spell->type).name : std::string());
    }
    // An aim at (4, 7) with a spell at 3 ends in "tx. 4 ty. 7 power = 3"; a cast without a spell
    // shows power 0.
    return name + " tx. " + std::to_string(c->x) + " ty. " + std::to_string(c->y) +
           " power = " + std::to_string(c->spell ? c->spell->GetCurrent() : 0);
}

std::string TypePart(const CombatMoveClass& m) {
    switch (m.type) {
        case CombatMoveDefs::TYPE_MOVE:
            return "MOVE x. " + std::to_string(m.hex.x) + " y. " + std::to_string(m.hex.y) + " ";
        case CombatMoveDefs::TYPE_ATTACK:
            // The first pair is the hex struck from, the second the target. CarryOut sets
            // hitsally, so it has a meaning only once the move has been simulated.
            return "ATTACK x. " + std::to_string(m.hex.x) + " y. " + std::to_string(m.hex.y) + " tx. " +
                   std::to_string(m.target.x) + " ty. " + std::to_string(m.target.y) + " hitsally " +
                   platform::formatBool(m.hitsally);
        case CombatMoveDefs::TYPE_DEFEND: return "DEFEND ";
        case CombatMoveDefs::TYPE_SKILL:
        case CombatMoveDefs::TYPE_ITEM: return CastPart(m);
        default: return {};
    }
}

}  // namespace

// No hex is set, as CarryOut reads none for this type.
CombatMoveClass CombatAIClass::Defend() {
    CombatMoveClass m;
    m.type = CombatMoveDefs::TYPE_DEFEND;
    return m;
}

CombatMoveClass CombatAIClass::Move(int x, int y) {
    CombatMoveClass m;
    m.type = CombatMoveDefs::TYPE_MOVE;
    m.hex = Coords(x, y);
    return m;
}

// (x, y) is where the unit stands to strike: Attack(3, 4, 5, 4) strikes at (5, 4) from (3, 4). In
// a simulation CarryOut puts the copy there first.
CombatMoveClass CombatAIClass::Attack(int x, int y, int targetx, int targety) {
    CombatMoveClass m;
    m.type = CombatMoveDefs::TYPE_ATTACK;
    m.hex = Coords(x, y);
    m.target = Coords(targetx, targety);
    return m;
}

// A null unit fails both ways. With matchalign false, every side other than the given one passes.
bool CombatAIClass::CheckUnit(const CombatUnitClass* ptr_unit, PartyAlignment alignment, bool matchalign) {
    if (ptr_unit == nullptr) return false;
    return matchalign ? ptr_unit->alignment == alignment : ptr_unit->alignment != alignment;
}

void CombatAIClass::PrintList(const std::vector<CombatMoveClass>& Ptr_ML, const CombatUnitClass& Ptr_Unit) const {
    platform::Log::line("GetBestMove() ---- PRINTING THE MOVES ----");
    const std::string who = (Ptr_Unit.Ptr_ShapeShift ? Ptr_Unit.Ptr_ShapeShift->name : std::string()) + " at x/" +
                            std::to_string(Ptr_Unit.hex.x) + " y/" + std::to_string(Ptr_Unit.hex.y) + " ";
    int n = 0;
    for (const CombatMoveClass& m : Ptr_ML) {
        // Skipped moves take no number, so the printed numbers match positions in the list, and
        // thus the logged chosenmove, only while no useless move ranks above.
        if (m.useless) continue;
        platform::Log::line(std::to_string(n++) + ". " + who + TypePart(m) + " RATING = " + std::to_string(m.rating) +
                            " POSITIONING = " + std::to_string(m.positioning));
    }
    // The total counts the useless moves too, so it can exceed the number of lines printed.
    platform::Log::line("GetBestMove() ---- Total Moves in MoveList = " + std::to_string(Ptr_ML.size()));
}
