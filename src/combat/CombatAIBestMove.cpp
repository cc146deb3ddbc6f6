// One decision of the AI: list every action the unit could take, carry each out on copies of the
// field and score the outcome, then rank the list and pick.
#include <string>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;

}  // namespace

// Adds one candidate for each aim hex whose affected area passes SkillIsUseful; an aim that fails
// the test is dropped before it costs a simulation.
void CombatAIClass::ListCasts(const CombatUnitClass& unit, const SpellInfoClass& cast, int movetype) {
    CombatEngine& engine = *Ptr_CombatEngine;
    const SkillLUTClass& table = *GameEngine::Ptr_SkillLUT;
    std::vector<Coords> aims{Coords(unit.hex.x, unit.hex.y)};
    // A range up to 100 leaves the caster's own hex as the only aim. GetMagicalDamage divides the
    // same range by 100, so 250 counts as 2 there.
    if (cast.range >= 101) aims = engine.GetValidHexesForSpell(unit, cast, unit.hex.x, unit.hex.y, cast.range, true);
    // A cast without a spell record has no table row to read, so it is judged as a stat effect.
    const int category = cast.spell ? table.Row(cast.spell->type).catagory : S::CAT_STAT;
    for (const Coords& p : aims) {
        const std::vector<Coords> area = engine.GetValidHexesForSpell(unit, cast, p.x, p.y, cast.area, false);
        if (!SkillIsUseful(area, cast, category, unit)) continue;
        CombatMoveClass m = Skill(cast, p.x, p.y);
        // Skill() stamps every move as a spell; for items this line corrects it, and CastPart
        // relies on it to log them as items.
        m.type = movetype;
        MoveList.push_back(std::move(m));
    }
}

void CombatAIClass::ListCandidates(const std::shared_ptr<CombatUnitClass>& Ptr_Unit) {
    CombatEngine& engine = *Ptr_CombatEngine;
    const SkillLUTClass& table = *GameEngine::Ptr_SkillLUT;
    CombatUnitClass& unit = *Ptr_Unit;
    // Range, spells and item use come from this body; GetBestMove has already turned away a unit
    // without one.
    UnitClass& body = *unit.Ptr_ShapeShift;
    const Coords hex(unit.hex.x, unit.hex.y);

    // Defend goes in first, so the list is never empty, and the sort keeps it ahead of moves with
    // equal scores.
    MoveList.push_back(Defend());
    std::vector<Coords> reach;
    // Without a grid the reach stays empty: the unit can still defend, strike from where it stands
    // and cast.
    if (engine.Grid != nullptr)
        reach = engine.Grid->FindHexesForRange(hex.x, hex.y, body.GetMovementRange(), true, true, unit.alignment, true,
                                               true, true);
    for (const Coords& h : reach) MoveList.push_back(Move(h.x, h.y));
    // Attacks from the present hex are listed before those that need a walk, so on equal scores
    // the one without a walk ranks first.
    for (const Coords& t : engine.GetValidTargetsForUnit(unit, hex.x, hex.y))
        MoveList.push_back(Attack(hex.x, hex.y, t.x, t.y));
    for (const Coords& h : reach)
        for (const Coords& t : engine.GetValidTargetsForUnit(unit, h.x, h.y)) MoveList.push_back(Attack(h.x, h.y, t.x, t.y));

    // The floor for spells and items alike. At level 5 it is 150: a cast with bonus 149 is
    // dropped, one with 150 stays.
    const int minbonus = body.level * 30;
    for (const auto& s : body.GetValidSpellList(true, table)) {
        if (!s) continue;
        // The player decides which spells the AI may cast for the player's own units.
        if (unit.alignment == PartyAlignment::ally && s->AI != 1) continue;
        if (!body.CanUseSkill(*s, true, true, table)) continue;
        SpellInfoClass cast;
        cast.FromSpell(s, &body);
        if (cast.bonus < minbonus) continue;
        ListCasts(unit, cast, CombatMoveDefs::TYPE_SKILL);
    }

    // Items are the last stage, so returning here skips nothing else.
    if (!body.IsFlagOn(UnitClass::FLAG_CAN_USE_ITEMS) || !unit.Ref_PartyPtr) return;
    // The party member's own alchemy, not the borrowed body's.
    const SkillClass* alchemy = unit.Ptr_OriginalUnit ? unit.Ptr_OriginalUnit->Skill(S::ALCHEMY) : nullptr;
    // A missing or unusable alchemy skill counts as level 0; the item is still weighed.
    const int alchemylevel = alchemy && alchemy->Has(true) ? alchemy->GetCurrent() : 0;
    for (const auto& slot : unit.Ref_PartyPtr->Backpack.itemlist) {
        if (!slot || !slot->item || !slot->item->CanUse(true)) continue;
        SpellInfoClass cast;
        cast.FromItem(slot, &body, alchemylevel);
        if (cast.bonus < minbonus) continue;
        ListCasts(unit, cast, CombatMoveDefs::TYPE_ITEM);
    }
}

// Fills UnitTargets and the AIData of the units. GetBestMove runs it before anything is simulated,
// so both describe the field as it stands.
void CombatAIClass::JudgeField(const CombatUnitClass& unit) {
    CombatEngine& engine = *Ptr_CombatEngine;
    const Coords hex(unit.hex.x, unit.hex.y);
    unit.Ptr_ShapeShift->RefreshStats();
    engine.SetValidCrossingHexes(unit);
    for (const auto& u : engine.Units) {
        if (!u) continue;
        // FindPath gives -1 when no path exists. AddPathToCoordList takes no hexes and works from
        // the search just made, so it must directly follow its own FindPath.
        if (u->alignment != unit.alignment && engine.Pathfind &&
            engine.Pathfind->FindPath(hex.x, hex.y, u->hex.x, u->hex.y, false, false, true, engine) != -1)
            UnitTargets.push_back({u, engine.Pathfind->AddPathToCoordList()});
        if (shortcuts.figuresonce) continue;
        GetPhysicalDefense(*u, engine.Units);
        GetMagicalDefense(u, engine.Units);
        GetPhysicalDamage(*u, engine.Units);
        GetMagicalDamage(u, engine.Units);
    }
    // With four against four, the calls in the loop make 64 trial exchanges, this pass 32, because
    // one unit's blow dealt is the other's blow taken.
    if (shortcuts.figuresonce) GetAllFigures(engine.Units);
}

// The cached field figures hold only for this decision, so they are reset before the loop and
// again after it.
void CombatAIClass::SimulateCandidates(int unitindex, const CombatUnitClass& unit) {
    const int units = static_cast<int>(Ptr_CombatEngine->Units.size());
    fieldnow = FieldNow();
    fieldnow.deciding = shortcuts.fieldonce;
    fieldnow.side = unit.alignment;
    // ExecuteMove sends simulated moves to LookAhead while the scratch field is active, so it is
    // opened before the loop and closed after it.
    if (shortcuts.scratch) lookahead.Begin(Ptr_CombatEngine->Units, shortcuts.oneblock);
    for (CombatMoveClass& m : MoveList) {
        // Useless moves stay in the list but are not simulated; -1 starts them below Defend's
        // fixed 1.
        if (m.useless) {
            // The index test mirrors CarryOut, which refuses an index outside the list and so
            // leaves the move unscored.
            m.rating = -1;
        } else if (m.type == CombatMoveDefs::TYPE_DEFEND && shortcuts.fieldonce && unitindex >= 0 && unitindex < units) {
            // Standing changes nothing on the copies; its scores are fixed.
            m.rating = 1;
            m.positioning = 1;
        } else {
            ExecuteMove(true, m, unitindex);
        }
    }
    lookahead.End();
    fieldnow = FieldNow();
}

// The stages depend on their order: useless casts are marked before the simulation so that it can
// skip them, ratings are adjusted before the sort, and PickFromList returns an index into the
// sorted list.
CombatMoveClass CombatAIClass::GetBestMove(int unitindex, const std::shared_ptr<CombatUnitClass>& Ptr_Unit) {
    MoveList.clear();
    UnitTargets.clear();
    // Without a battle, a unit with a body or the skill table nothing can be judged, so the answer
    // is an unrated Defend.
    if (Ptr_CombatEngine == nullptr || !Ptr_Unit || !Ptr_Unit->Ptr_ShapeShift || GameEngine::Ptr_SkillLUT == nullptr) {
        MoveList.push_back(Defend());
        return MoveList.front();
    }
    CombatUnitClass& unit = *Ptr_Unit;
    const UnitClass& body = *unit.Ptr_ShapeShift;
    const Coords hex(unit.hex.x, unit.hex.y);

    JudgeField(unit);
    platform::Log::line("GetBestMove for " + body.name + " x = " + std::to_string(hex.x) + " y = " +
                        std::to_string(hex.y) + " health = " + std::to_string(body.SkillCurrent(S::HEALTH)));

    ListCandidates(Ptr_Unit);
    MarkUselessFills(hex);
    SimulateCandidates(unitindex, unit);
    AdjustRatings(unit);
    SortMoves();
    PrintList(MoveList, unit);

    const int chosen = PickFromList();
    platform::Log::line("chosenmove = " + std::to_string(chosen));
    return MoveList[static_cast<std::size_t>(chosen)];
}

// The move is a local copy, so what ExecuteMove writes back while acting on the real units does
// not reach MoveList. Without an engine, ExecuteMove returns at once.
void CombatAIClass::AutoMoveUnit(int unitindex, const std::shared_ptr<CombatUnitClass>& Ptr_Unit) {
    CombatMoveClass move = GetBestMove(unitindex, Ptr_Unit);
    ExecuteMove(false, move, unitindex);
}
