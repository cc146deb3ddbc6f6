// Where a cast may be aimed and which hexes it reaches, for every targets rule.
#include <map>
#include <utility>
#include <vector>

#include "battlefield/GridFixture.h"
#include "model/SpellInfoClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Cell = std::pair<int, int>;

std::vector<Cell> Cells(const std::vector<Coords>& list) {
    std::vector<Cell> out;
    for (const Coords& c : list) out.emplace_back(c.x, c.y);
    return out;
}

// A 5 x 5 field: the caster (ally) at (1, 1), an ally beside it at (1, 2) and one far off at
// (4, 4), enemies at (2, 2) and (1, 3), an obstacle at (3, 2).
class SpellAreaTest : public GridTest {
protected:
    void SetUp() override {
        Build(5, 5);
        engine.Grid = grid;
        GameEngine::Ptr_SkillLUT = &skills;
        caster = Stand(1, 1, PartyAlignment::ally);
        Stand(1, 2, PartyAlignment::ally);
        Stand(4, 4, PartyAlignment::ally);
        Stand(2, 2, PartyAlignment::enemy);
        Stand(1, 3, PartyAlignment::enemy);
        Block(3, 2);
        cast.spell = std::make_shared<SkillClass>();
        cast.spell->type = S::FIRE;
    }

    std::vector<Cell> Hexes(int targets, bool ignorecaster, Cell centre, int reach, bool isrange) {
        skills.Table[S::FIRE].targets = targets;
        skills.Table[S::FIRE].ignorecaster = ignorecaster;
        return Cells(engine.GetValidHexesForSpell(*caster, cast, centre.first, centre.second, reach, isrange));
    }

    SkillLUTClass skills;
    SpellInfoClass cast;
    std::shared_ptr<CombatUnitClass> caster;
};

TEST_F(SpellAreaTest, EachTargetsRuleGivesItsRangeAndItsArea) {
    const Cell own{1, 1};
    const Cell target{2, 2};
    // Around the caster, range 200: the caster, then its neighbours from the upper left round.
    const std::vector<Cell> range{{1, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 0}, {0, 1}};
    const std::vector<Cell> rangeNoCaster{{0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 0}, {0, 1}};
    const std::vector<Cell> allies{{1, 1}, {1, 2}, {4, 4}};
    struct Row {
        int targets;
        bool ignorecaster;
        bool isrange;
        Cell centre;
        std::vector<Cell> expected;
    };
    const std::vector<Row> rows{
        // The range shows every hex in reach whoever stands there, but for rules 4, 7 and 9.
        {S::TARGETS_ALL_IN_RANGE, false, true, own, range},
        {S::TARGETS_ALL_IN_RANGE, true, true, own, rangeNoCaster},
        {S::TARGETS_ALL_IGNORE_RANGE, false, true, own, range},
        {S::TARGETS_ALLIES_IN_RANGE, true, true, own, rangeNoCaster},
        {S::TARGETS_ALLIES_IGNORE_RANGE, false, true, own, allies},
        {S::TARGETS_ALLIES_IGNORE_RANGE, true, true, own, allies},
        {S::TARGETS_ENEMIES_IN_RANGE, false, true, own, range},
        {S::TARGETS_ENEMIES_IGNORE_RANGE, true, true, own, rangeNoCaster},
        {S::TARGETS_EMPTY_BATTLE_HEX, false, true, own, {{0, 2}, {2, 1}, {1, 0}, {0, 1}}},
        {S::TARGETS_ENEMIES_IN_LINE, false, true, own, range},
        {S::TARGETS_SELF, false, true, own, {own}},
        {S::TARGETS_SELF, true, true, own, {own}},
        {S::TARGETS_ENEMIES_AROUND_HEX, false, true, own, range},
        // The area around (2, 2) holds the enemy there, both allies beside it, the obstacle and
        // three free hexes.
        {S::TARGETS_ALL_IN_RANGE, false, false, target, {{2, 2}, {1, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
        {S::TARGETS_ALL_IN_RANGE, true, false, target, {{2, 2}, {1, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        {S::TARGETS_ALL_IGNORE_RANGE, false, false, target, {{2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        {S::TARGETS_ALLIES_IN_RANGE, false, false, target, {{1, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}},
        {S::TARGETS_ALLIES_IN_RANGE, true, false, target, {{1, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        {S::TARGETS_ALLIES_IGNORE_RANGE, true, false, target, allies},
        {S::TARGETS_ENEMIES_IN_RANGE, false, false, target, {{2, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        {S::TARGETS_ENEMIES_IGNORE_RANGE, false, false, target, {{2, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        {S::TARGETS_EMPTY_BATTLE_HEX, false, false, target, {{2, 3}, {3, 1}, {2, 1}}},
        // The line runs outward from the caster, skips it and the ally in its way.
        {S::TARGETS_ENEMIES_IN_LINE, false, false, {1, 4}, {{1, 3}, {1, 4}}},
        {S::TARGETS_SELF, false, false, target, {own}},
        {S::TARGETS_SELF, true, false, target, {own}},
        // Around the target, without it; the caster and its ally beside it are left out.
        {S::TARGETS_ENEMIES_AROUND_HEX, false, false, target, {{2, 3}, {3, 2}, {3, 1}, {2, 1}}},
        // In a corner only the neighbours on the field count.
        {S::TARGETS_ENEMIES_AROUND_HEX, false, false, {0, 0}, {{0, 1}, {1, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "targets " << r.targets << (r.ignorecaster ? " ignorecaster" : "")
                                          << (r.isrange ? " range" : " area"));
        EXPECT_EQ(Hexes(r.targets, r.ignorecaster, r.centre, 200, r.isrange), r.expected);
    }
}

TEST_F(SpellAreaTest, EntriesCarryTheirRingAndTheReplacedRulesRingZero) {
    skills.Table[S::FIRE].targets = S::TARGETS_ALL_IN_RANGE;
    std::map<Cell, int> rings;
    for (const Coords& c : engine.GetValidHexesForSpell(*caster, cast, 2, 2, 300, false)) rings[{c.x, c.y}] = c.r;
    EXPECT_EQ(rings.at({2, 2}), 0);
    EXPECT_EQ(rings.at({2, 1}), 1);
    EXPECT_EQ(rings.at({2, 0}), 2);
    EXPECT_EQ(rings.at({4, 3}), 2);
    for (int targets : {S::TARGETS_ALLIES_IGNORE_RANGE, S::TARGETS_ENEMIES_IN_LINE, S::TARGETS_SELF,
                        S::TARGETS_ENEMIES_AROUND_HEX}) {
        skills.Table[S::FIRE].targets = targets;
        for (const Coords& c : engine.GetValidHexesForSpell(*caster, cast, 1, 4, 300, false)) EXPECT_EQ(c.r, 0);
    }
}

TEST_F(SpellAreaTest, AnAreaOfOneHundredIsTheTargetAlone) {
    skills.Table[S::FIRE].targets = S::TARGETS_EMPTY_BATTLE_HEX;
    EXPECT_EQ(Cells(engine.GetValidHexesForSpell(*caster, cast, 2, 1, 100, false)), (std::vector<Cell>{{2, 1}}));
    EXPECT_TRUE(engine.GetValidHexesForSpell(*caster, cast, 3, 2, 100, false).empty());
    EXPECT_TRUE(engine.GetValidHexesForSpell(*caster, cast, 9, 9, 300, false).empty());
}

TEST_F(SpellAreaTest, AHexIsAvailableWhenFreeOfObstaclesAndUnits) {
    EXPECT_TRUE(engine.IsHexIsAvailable(2, 1));
    EXPECT_FALSE(engine.IsHexIsAvailable(3, 2));
    EXPECT_FALSE(engine.IsHexIsAvailable(2, 2));
    EXPECT_FALSE(engine.IsHexIsAvailable(1, 1));
    EXPECT_FALSE(engine.IsHexIsAvailable(5, 0));
}

}  // namespace
