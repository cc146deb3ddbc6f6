// Whole decisions on small battles: the candidates listed and in what order, which spells a
// player's unit may cast, what the field keeps, and casts that name no unit.
#include <gmock/gmock.h>

#include <vector>

#include "AIFields.h"
#include "SpellUnits.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "model/PartyClass.h"

namespace {

using M = CombatMoveDefs;
using UnitPtr = std::shared_ptr<CombatUnitClass>;
using ::testing::ElementsAre;

// Joins the grid fixture with the spell tables. SpellUnits installs its tables in its constructor,
// so they are in place before SetUp runs and the AI is initialised.
class DecisionTest : public GridTest, public SpellUnits {
protected:
    void SetUp() override {
        Build(7, 7);
        engine.Grid = grid;
        // The path nodes must cover the same 7 by 7 hexes as the grid built above.
        engine.Pathfind->InitPathFindingNodes(7, 7);
        engine.CombatEventHandler->Init();
        ai.Init(&engine);
        party = std::make_shared<PartyClass>();
    }

    aifields::Field Field() { return {engine, *grid, party}; }
    UnitPtr Put(int x, int y, PartyAlignment side) {
        aifields::Field f = Field();
        return aifields::Put(f, x, y, side);
    }
    // Gives the candidates' types in list order, so tests can check the order as well as the
    // presence of a kind.
    std::vector<int> Types() const {
        std::vector<int> out;
        for (const auto& m : ai.MoveList) out.push_back(m.type);
        return out;
    }
    int CountOf(int type) const {
        const auto t = Types();
        return static_cast<int>(std::count(t.begin(), t.end(), type));
    }
    CombatAIClass ai;
    std::shared_ptr<PartyClass> party;
};

TEST_F(DecisionTest, AUnitThatCanDoNothingElseDefends) {
    aifields::Field f = Field();
    aifields::Hemmed(f);
    const auto me = engine.Units[0];
    // The index and the pointer name the same unit. MoveList still holds the candidates
    // afterwards, which the next checks read.
    const CombatMoveClass m = ai.GetBestMove(0, me);
    EXPECT_EQ(m.type, M::TYPE_DEFEND);
    EXPECT_THAT(Types(), ElementsAre(M::TYPE_DEFEND));
    EXPECT_TRUE(log.contains("GetBestMove for Hemmed x = 3 y = 3 health = 1000"));
    EXPECT_TRUE(log.contains("0. Hemmed at x/3 y/3 DEFEND  RATING = 1 POSITIONING = 1"));
    // The pick's line has nothing after the index.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), "chosenmove = 0");
}

TEST_F(DecisionTest, CandidatesComeAsDefendMovesAttacksFromHereAndFromThereThenSpellsThenItems) {
    aifields::Field f = Field();
    const auto potion = aifields::EveryKindOfCandidate(f);
    const auto me = engine.Units[0];

    ai.ListCandidates(engine.Units[0]);
    const auto types = Types();
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), M::TYPE_DEFEND);
    // Defend is at the front and is left out of the sort check. The rest map to ranks, so move,
    // attack, spell gives 0, 1, 2 and passes, while a spell ahead of an attack gives 2, 1 and
    // fails.
    EXPECT_TRUE(std::is_sorted(types.begin() + 1, types.end(), [](int a, int b) {
        auto rank = [](int t) { return t == M::TYPE_MOVE ? 0 : t == M::TYPE_ATTACK ? 1 : t == M::TYPE_SKILL ? 2 : 3; };
        return rank(a) < rank(b);
    })) << "moves, attacks, spells, items";
    EXPECT_GT(CountOf(M::TYPE_MOVE), 0);
    // Attacks from the unit's own hex come before those from hexes it could move to.
    std::vector<bool> fromhere;
    for (const auto& m : ai.MoveList)
        if (m.type == M::TYPE_ATTACK) fromhere.push_back(m.hex.SameCell(me->hex));
    ASSERT_FALSE(fromhere.empty());
    EXPECT_TRUE(fromhere.front());
    // Sorted with the greater value first, this accepts true, true, false and rejects a true that
    // follows a false.
    EXPECT_TRUE(std::is_sorted(fromhere.begin(), fromhere.end(), std::greater<>()));
    EXPECT_GT(CountOf(M::TYPE_SKILL), 0);
    EXPECT_GT(CountOf(M::TYPE_ITEM), 0);
    for (const auto& m : ai.MoveList)
        if (m.type == M::TYPE_ITEM) {
            EXPECT_EQ(m.spell->item, potion);
        }
}

TEST_F(DecisionTest, APlayersUnitCastsOnlyTheSpellsThePlayerAllowedEnemiesCastAny) {
    for (auto side : {PartyAlignment::ally, PartyAlignment::enemy}) {
        SCOPED_TRACE(static_cast<int>(side));
        // The field is set up anew for each side, with an opponent two hexes away for the fire to
        // aim at.
        engine.Units.clear();
        auto me = Put(3, 3, side);
        Put(3, 5, side == PartyAlignment::ally ? PartyAlignment::enemy : PartyAlignment::ally);
        aifields::Learn(me, S::FIRE, 200, 0);
        // Emptied before each listing, so the count cannot include candidates from an earlier one.
        ai.MoveList.clear();
        ai.ListCandidates(me);
        // An ally must list no spell here and an enemy at least one. Once the AI mark is set
        // below, both must list one.
        EXPECT_EQ(CountOf(M::TYPE_SKILL) > 0, side == PartyAlignment::enemy);
        me->Ptr_ShapeShift->Skill(S::FIRE)->AI = 1;
        ai.MoveList.clear();
        ai.ListCandidates(me);
        EXPECT_GT(CountOf(M::TYPE_SKILL), 0);
    }
}

TEST_F(DecisionTest, ADecisionLeavesTheFieldButForStatsFiguresAndValidMoves) {
    aifields::Field f = Field();
    const auto foe = aifields::WoundedFoe(f);
    const auto me = engine.Units[0];
    // A copy of the pointers, so the later comparison catches a unit that was replaced or
    // reordered as well as one added or removed.
    const auto units = engine.Units;
    std::vector<Coords> hexes;
    std::vector<int> health, energy;
    for (const auto& u : engine.Units) {
        hexes.push_back(u->hex);
        health.push_back(Current(*u->Ptr_ShapeShift, S::HEALTH));
        energy.push_back(Current(*u->Ptr_ShapeShift, S::ENERGY));
    }
    const CombatMoveClass m = ai.GetBestMove(0, me);
    EXPECT_NE(m.type, M::TYPE_DEFEND) << "a wounded enemy two hexes off is worth more than standing";
    EXPECT_EQ(engine.Units, units);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->hex, hexes[i]);
        EXPECT_EQ(Current(*units[i]->Ptr_ShapeShift, S::HEALTH), health[i]);
        EXPECT_EQ(Current(*units[i]->Ptr_ShapeShift, S::ENERGY), energy[i]);
    }
    EXPECT_EQ(engine.CombatEventHandler->CountEvents(), 0);
    ASSERT_EQ(ai.UnitTargets.size(), 1u);
    EXPECT_EQ(ai.UnitTargets[0].Target, foe);
    // The path may end on the foe's own hex or on one next to it; either counts as reaching it.
    EXPECT_TRUE(ai.UnitTargets[0].path.back().SameCell(foe->hex) ||
                CombatUnitClass::GetDistanceBetween2Units(ai.UnitTargets[0].path.back(), foe->hex) <= 1);
    EXPECT_EQ(me->AIData.physicaldefense, 100) << "the foe is unarmed";
    // The sorted list: ratings never rise.
    EXPECT_TRUE(std::is_sorted(ai.MoveList.begin(), ai.MoveList.end(),
                               [](const CombatMoveClass& a, const CombatMoveClass& b) { return a.rating > b.rating; }));
}

TEST_F(DecisionTest, AReviveThatNamesNoUnitCanBePickedAndTheBattleGoesOn) {
    aifields::Field f = Field();
    aifields::HemmedReviver(f);
    const auto me = engine.Units[0];
    const CombatMoveClass m = ai.GetBestMove(0, me);
    // Asserted rather than expected, because the next lines follow the spell pointer.
    ASSERT_EQ(m.type, M::TYPE_SKILL);
    EXPECT_EQ(m.spell->spell->type, S::REVIVE);
    EXPECT_EQ(m.spell->Ptr_CombatUnit, nullptr);
    // Read after the trial decision and before AutoMove, so the drop checked below belongs to the
    // real cast.
    const int energy = Current(*me->Ptr_ShapeShift, S::ENERGY);
    // The fixture's own AI is not attached to the engine, and AutoMove is to decide through the
    // engine's.
    engine.AIEngine = std::make_shared<CombatAIClass>();
    engine.AIEngine->Init(&engine);
    engine.AutoMove(0);
    EXPECT_EQ(engine.Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    EXPECT_LT(Current(*me->Ptr_ShapeShift, S::ENERGY), energy) << "the cast is paid for";
    // The reviver and the other unit are still the whole list, so the cast neither added nor
    // removed anyone.
    EXPECT_EQ(engine.Units.size(), 2u);
}

}  // namespace
