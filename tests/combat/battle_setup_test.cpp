// Building a battle from the queue: who enters which list, where they stand, what is left out,
// and what the battle leaves behind for the next one.
#include <gtest/gtest.h>

#include <algorithm>

#include "ControllerFixture.h"
#include "shell/MusicClass.h"

namespace {

using BattleSetupTest = ControllerFixture;

std::vector<std::string> Names(const CombatEngine::UnitList& list) {
    std::vector<std::string> out;
    for (const auto& u : list) out.push_back(u->Ptr_ShapeShift->name);
    return out;
}

int IndexIn(const std::vector<Coords>& area, Coords hex) {
    for (std::size_t i = 0; i < area.size(); ++i) {
        if (area[i].x == hex.x && area[i].y == hex.y) return static_cast<int>(i);
    }
    return -1;
}

// Two enemy parties (one member of the first already dead), a friendly party and the player's
// party with a fallen member. Enemies and friends share the top area and are one too many for it.
TEST_F(BattleSetupTest, QueueBecomesOrderedListsWithSurplusAndDeadLeftOut) {
    auto first = Party(PartyAlignment::enemy, 3, "A");
    first->members[1]->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    auto second = Party(PartyAlignment::enemy, 15, "B");
    auto friends = Party(PartyAlignment::friend_, 2, "F");
    Hero("Hero");
    Hero("Fallen")->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    Hero("Sidekick");
    root->Music->Play(15, true);

    combat().AddToCombatCue(first, UnitGFXDirection::left);
    combat().AddToCombatCue(second, UnitGFXDirection::up);
    combat().AddToCombatCue(first, UnitGFXDirection::right);
    combat().AddToCombatCue(friends, UnitGFXDirection::down);
    ASSERT_TRUE(combat().DoWaitingCombat());

    // The top row cuts the outer ring: 18 hexes for 17 enemies and 2 friends.
    ASSERT_EQ(combat().StartAreaUP.size(), 18u);
    // Placement order is queue order: both enemy parties, the friends, the player's party last.
    std::vector<std::string> expected{"A0", "A2"};
    for (int i = 0; i < 15; ++i) expected.push_back("B" + std::to_string(i));
    expected.push_back("F0");
    expected.push_back("Hero");
    expected.push_back("Sidekick");
    EXPECT_EQ(Names(combat().Units), expected);
    EXPECT_EQ(Names(combat().Graveyard), std::vector<std::string>{"Fallen"});
    EXPECT_TRUE(combat().Benchwarmers.empty());
    EXPECT_TRUE(combat().CombatCue.empty());

    // Each side stands on its own area's hexes, in the area's order.
    int last = -1;
    for (std::size_t i = 0; i < 18; ++i) {
        const int at = IndexIn(combat().StartAreaUP, combat().Units[i]->hex);
        EXPECT_GT(at, last) << combat().Units[i]->Ptr_ShapeShift->name;
        last = at;
    }
    for (std::size_t i = 18; i < combat().Units.size(); ++i) {
        EXPECT_NE(IndexIn(*combat().Ptr_PlayerArea, combat().Units[i]->hex), -1);
    }
    EXPECT_EQ(combat().Ptr_PlayerArea, combat().StartAreaDOWN);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_ENTERENEMYUNITS);

    // Only the units in Units and Graveyard keep a graphic: the dead enemy and the friend left
    // over have none.
    Frame();
    EXPECT_EQ(LiveUnitGraphics(), static_cast<int>(combat().Units.size() + combat().Graveyard.size()));
    EXPECT_FALSE(combat().Graveyard[0]->Ref_UnitGFX->GetSpriteRend()->enabled);

    EXPECT_FALSE(combat().isbossbattle);
    EXPECT_EQ(combat().MapMusic, 15);
    EXPECT_EQ(root->Music->musicplaying, 11);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_COMBAT);
    EXPECT_TRUE(combat().Ptr_BackgroundObj->activeSelf());
    EXPECT_TRUE(log.contains("Total Units = 20"));
    // Every living unit is benched first and placed from the bench.
    const auto& lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Benched"), 21);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Not added because dead "), 2);
}

TEST_F(BattleSetupTest, EmptyQueueBuildsNothing) {
    Hero("Hero");
    EXPECT_FALSE(combat().DoWaitingCombat());
    EXPECT_TRUE(combat().Units.empty());
    EXPECT_EQ(combat().Status.Phase, 0);
    EXPECT_NE(menu().currentMenu, MenuClass::MenuType::WINDOW_COMBAT);
}

TEST_F(BattleSetupTest, BossTakesTheBossTrackAndHidesEnemiesUntilTheyEnter) {
    Hero("Hero");
    auto boss = Party(PartyAlignment::enemy, 2, "Boss");
    boss->members[0]->SetFlag(UnitClass::FLAG_IS_BOSS);
    combat().AddToCombatCue(boss, UnitGFXDirection::up);
    ASSERT_TRUE(combat().DoWaitingCombat());
    EXPECT_TRUE(combat().isbossbattle);
    EXPECT_EQ(root->Music->musicplaying, 16);
    EXPECT_FALSE(combat().Units[0]->Ref_UnitGFX->GetSpriteRend()->enabled);
    EXPECT_TRUE(combat().Units[2]->Ref_UnitGFX->GetSpriteRend()->enabled);
}

// Units taken off the field during a battle leave every list; the next battle still clears
// their graphics away.
TEST_F(BattleSetupTest, NextBattleClearsGraphicsOfRemovedSummons) {
    StartBattle(2, 1);
    auto summon = combat().Units[0];
    summon->Ptr_ShapeShift->Effects->AddEffect(EffectsClass::TYPE_SUMMON, 1, 10);
    summon->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    combat().BuryUnit(summon);
    combat().DeleteUnit(combat().Units[0]);
    EXPECT_TRUE(combat().Graveyard.empty());
    EXPECT_EQ(combat().Units.size(), 1u);

    combat().AddToCombatCue(Party(PartyAlignment::enemy, 1, "Next"), UnitGFXDirection::up);
    ASSERT_TRUE(combat().DoWaitingCombat());
    Frame();
    EXPECT_EQ(combat().Units.size(), 2u);
    EXPECT_EQ(LiveUnitGraphics(), 2);
}

TEST_F(BattleSetupTest, BuryKeepsFallenUnitsButNotSummonedBodies) {
    StartBattle(2, 1);
    auto fallen = combat().Units[0];
    auto summoned = combat().Units[1];
    summoned->Ptr_ShapeShift->Effects->AddEffect(EffectsClass::TYPE_SUMMON, 1, 10);
    combat().BuryUnit(fallen);
    combat().BuryUnit(summoned);
    EXPECT_EQ(combat().Units.size(), 1u);
    ASSERT_EQ(combat().Graveyard.size(), 1u);
    EXPECT_EQ(combat().Graveyard[0], fallen);
    EXPECT_EQ(fallen->hex.x, -1);
    EXPECT_TRUE(log.contains("Removed Unit Foe0 to Graveyard"));
    EXPECT_EQ(combat().FindUnitByName("Ally0"), 0);
    EXPECT_EQ(combat().FindUnitByName("Foe0"), -1);
}

}  // namespace
