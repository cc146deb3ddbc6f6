// The way back from a battle to the map.
#include <gtest/gtest.h>

#include "combat/CombatEngine.h"
#include "scene/BootedScene.h"
#include "shell/MusicClass.h"

namespace {

using BattleReturnTest = BootedScene;

TEST_F(BattleReturnTest, ReturnToMapRestoresTheMapTrackAndMode) {
    CombatEngine& battle = *GameEngine::Ptr_CombatEngine;
    root->Music->Play(15, true);
    battle.MapMusic = root->Music->musicplaying;
    battle.OpenCombatWindow();
    battle.SetPhase(CombatEngine::PHASE_MOVEUNIT, -1);
    root->Music->Play(11, true);
    EXPECT_TRUE(root->Obj_CombatEngine->activeSelf());

    battle.ReturnToMap();
    EXPECT_EQ(battle.Status.Phase, 0);
    EXPECT_EQ(root->Music->musicplaying, 15);
    EXPECT_TRUE(root->Music->Tracks[11].Music->isPaused());  // not stopped first
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_FALSE(root->Obj_CombatEngine->activeSelf());
}

}  // namespace
