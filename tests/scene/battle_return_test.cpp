// What the shell already asks of the battle controller: the queue of parties and the way back.
#include <gtest/gtest.h>

#include <memory>

#include "combat/CombatEngine.h"
#include "model/PartyClass.h"
#include "scene/BootedScene.h"
#include "shell/MusicClass.h"

namespace {

using BattleReturnTest = BootedScene;

TEST_F(BattleReturnTest, ThePartyQueueKeepsOneEntryPerParty) {
    CombatEngine& battle = *GameEngine::Ptr_CombatEngine;
    auto a = std::make_shared<PartyClass>();
    auto b = std::make_shared<PartyClass>();
    battle.AddToCombatCue(a, UnitGFXDirection::left);
    battle.AddToCombatCue(b, UnitGFXDirection::up);
    // Party a is already queued, so this third add changes nothing: the count stays at 2 and entry
    // 0 keeps left, not right.
    battle.AddToCombatCue(a, UnitGFXDirection::right);
    ASSERT_EQ(battle.CountCombatCue(), 2);
    EXPECT_EQ(battle.CombatCue[0].Party, a);
    EXPECT_EQ(battle.CombatCue[0].direction, UnitGFXDirection::left);
    EXPECT_EQ(battle.CombatCue[1].Party, b);
    battle.ClearCombatCue();
    EXPECT_FALSE(battle.CombatIsWaiting());
}

TEST_F(BattleReturnTest, ReturnToMapRestoresTheMapTrackAndMode) {
    CombatEngine& battle = *GameEngine::Ptr_CombatEngine;
    root->Music->Play(15, true);
    // Stored by hand here: 15 is the track ReturnToMap has to bring back once the battle's track
    // 11 has replaced it.
    battle.MapMusic = root->Music->musicplaying;
    battle.OpenCombatWindow();
    // Leaves the battle in a phase of its own, so the return has state to reset.
    battle.SetPhase(CombatEngine::PHASE_MOVEUNIT, -1);
    root->Music->Play(11, true);
    EXPECT_TRUE(root->Obj_CombatEngine->activeSelf());

    // This single call must reset the phase, swap the music, switch the menu mode and deactivate
    // the battle object.
    battle.ReturnToMap();
    EXPECT_EQ(battle.Status.Phase, 0);
    EXPECT_EQ(root->Music->musicplaying, 15);
    EXPECT_TRUE(root->Music->Tracks[11].Music->isPaused());  // not stopped first
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_FALSE(root->Obj_CombatEngine->activeSelf());
}

}  // namespace
