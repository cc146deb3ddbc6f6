// Whole battles in the booted game, driven only by frames, keys and taps: the entrance, the
// arrangement, turns by buttons and keys, and two ends (the debug key's victory and a flight);
// a second battle reads no file the first one read. Pictures of the entrance, the arrangement
// prompt and a move phase are saved.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "HeadlessBattle.h"
#include "../shell/HeadlessGame.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Texture.h"
#include "shell/MenuClass.h"

namespace {

using C = CombatEngine;

TEST_F(HeadlessBattle, FromTheEntranceThroughTurnsToTheDebugVictory) {
    Meet(3);
    EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_COMBAT);
    game.Frames(40);
    EXPECT_EQ(combat().Status.Phase, C::PHASE_EXECUTEEVENTS);
    EXPECT_TRUE(game.Save("battle_entrance.png"));

    ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
    game.Frames(20);
    EXPECT_TRUE(combat().Ptr_Message->activeInHierarchy());
    EXPECT_TRUE(game.Save("battle_arrange.png"));

    TapButton(combat().Btn_Done);
    ASSERT_TRUE(UntilPlayerMove());
    game.Frames(10);
    EXPECT_TRUE(combat().Btn_Defend->activeInHierarchy());
    EXPECT_TRUE(game.Save("battle_move.png"));

    // A turn by the defend button, one by its key, one handed to the AI by its key.
    TapButton(combat().Btn_Defend);
    EXPECT_NE(combat().Status.Phase, C::PHASE_MOVEUNIT);
    ASSERT_TRUE(UntilPlayerMove());
    Key(SDLK_d);
    ASSERT_TRUE(UntilPlayerMove());
    Key(SDLK_a);
    ASSERT_TRUE(UntilPlayerMove());

    // Info and back by Escape, the settings and back by their own Escape, then the debug key
    // ends it.
    Key(SDLK_i);
    EXPECT_EQ(combat().Status.Phase, C::PHASE_INFOUNITSELECT);
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(UntilPlayerMove());
    Key(SDLK_o);
    EXPECT_EQ(combat().Status.Phase, C::PHASE_SETTINGS);
    EXPECT_TRUE(GameEngine::Ptr_MenuControl->Window_Settings->activeInHierarchy());
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(GameEngine::Ptr_MenuControl->Window_Settings->activeInHierarchy());
    ASSERT_TRUE(UntilPlayerMove());
    Key(SDLK_w);
    ASSERT_TRUE(FramesUntil(C::PHASE_VIEWCOMBATRESULTS, 10));
    EXPECT_EQ(combat().Combat_Result, C::BATTLERESULT_WIN);
    EXPECT_EQ(combat().Graveyard.size(), 3u);
    EXPECT_TRUE(combat().Ptr_Results->activeInHierarchy());
}

TEST_F(HeadlessBattle, RunAndYesEndsInFlight) {
    Meet(2);
    ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
    Key(SDLK_RETURN);
    ASSERT_TRUE(UntilPlayerMove());
    TapButton(combat().Btn_Run);
    ASSERT_EQ(combat().Status.Phase, C::PHASE_RUNYESNO);
    EXPECT_TRUE(GameEngine::Ptr_MenuControl->Window_YesNo->activeInHierarchy());
    Key(SDLK_n);
    ASSERT_TRUE(UntilPlayerMove());
    Key(SDLK_r);
    ASSERT_EQ(combat().Status.Phase, C::PHASE_RUNYESNO);
    Key(SDLK_y);
    ASSERT_TRUE(FramesUntil(C::PHASE_VIEWCOMBATRESULTS, 10));
    EXPECT_EQ(combat().Combat_Result, C::BATTLERESULT_FLED);
    EXPECT_TRUE(combat().Ptr_Results->activeInHierarchy());
}

// What a battle start loads (unit sheets and their sidecars, the field's images) is kept from the
// first battle: the second, on the same map against the same foes (the random source seeded alike
// before each), reads no file and decodes no image.
TEST_F(HeadlessBattle, ASecondBattleStartReadsNoFileAgain) {
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        const std::uint64_t accesses = platform::Files::accesses();
        const std::uint64_t decodes = platform::Texture::fileDecodes();
        platform::Random::shared().seed(5);
        Meet(2);
        ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
        Key(SDLK_RETURN);
        ASSERT_TRUE(UntilPlayerMove());
        if (battle == 0) {
            EXPECT_GT(platform::Files::accesses(), accesses);
        } else {
            EXPECT_EQ(platform::Files::accesses(), accesses);
            EXPECT_EQ(platform::Texture::fileDecodes(), decodes);
        }
        Key(SDLK_r);
        Key(SDLK_y);
        ASSERT_TRUE(FramesUntil(C::PHASE_VIEWCOMBATRESULTS, 10));
        Key(SDLK_RETURN);
        game.Frames(60);
        ASSERT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    }
}

}  // namespace
