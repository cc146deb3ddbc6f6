// Boots the whole scene headless: start-up order and texts, the registry, the first mode and the
// frame step's dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/CombatEngine.h"
#include "overworld/MapEngine.h"
#include "platform/Camera.h"
#include "scene/BootedScene.h"
#include "shell/CameraFunc.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "windows/Dialog_Window.h"

namespace {

using MenuType = MenuClass::MenuType;

// Position of the first line at or after `from` that equals `text`, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& text, int from) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        if (lines[static_cast<std::size_t>(i)] == text) return i;
    }
    return -1;
}

using BootTest = BootedScene;

TEST_F(BootTest, StartUpLogsItsStepsInOrder) {
    const std::vector<std::string> expected = {
        "Sound Initialized",
        "MapEngine Init()",
        "CombatEngine Init()",
        "Music.PLay 8",
        "-----Starting the game engine----",
        "- Debug_Mode = True",
        "- Steam_Enabled = False",
        "- Version = 0.09",
        "- SaveVersion = 100",
    };
    int at = 0;
    for (const std::string& line : expected) {
        // The search resumes from the last match, so other log lines may lie between two steps but
        // a step logged too early is not found. The expected texts all differ, so starting on the
        // matched line itself cannot count it twice.
        at = IndexOf(log.lines(), line, at);
        // This has to be an ASSERT: a -1 carried into the next search would be used as an index.
        ASSERT_GE(at, 0) << "missing or out of order: " << line;
    }
    // The five closing lines come one after another.
    const int start = IndexOf(log.lines(), "-----Starting the game engine----", 0);
    // The order is already checked above, so finding the fifth line exactly four after the first
    // leaves no room for anything in between.
    EXPECT_EQ(log.lines()[static_cast<std::size_t>(start + 4)], "- SaveVersion = 100");
}

TEST_F(BootTest, FillsTheRegistryAndOpensTheMainMenuWithItsMusic) {
    EXPECT_EQ(GameEngine::Ptr_GameEngine, root);
    EXPECT_NE(GameEngine::Ptr_Camera, nullptr);
    EXPECT_EQ(GameEngine::Ptr_MapEngine, root->Obj_MapEngine->get<MapEngine>());
    EXPECT_EQ(GameEngine::Ptr_CombatEngine, root->Obj_CombatEngine->get<CombatEngine>());
    EXPECT_EQ(GameEngine::Ptr_MenuControl, &menu());
    EXPECT_EQ(GameEngine::Ptr_DialogWindow, menu().Window_Dialog->get<Dialog_Window>());
    EXPECT_NE(GameEngine::Ptr_Console, nullptr);
    EXPECT_NE(GameEngine::Ptr_SkillLUT, nullptr);
    EXPECT_NE(GameEngine::Ptr_UnitTemplates, nullptr);
    EXPECT_NE(GameEngine::Ptr_PartyTemplates, nullptr);
    EXPECT_NE(GameEngine::Ptr_ItemLUT, nullptr);
    EXPECT_NE(GameEngine::Ptr_MapSpawnTable, nullptr);

    EXPECT_EQ(menu().currentMenu, MenuType::WINDOW_MAIN_MENU);
    EXPECT_TRUE(menu().Window_MainMenu->activeSelf());
    // Track 8 is the one whose start the log test expects as "Music.PLay 8".
    EXPECT_EQ(root->Music->musicplaying, 8);
    EXPECT_TRUE(root->StartupSucceeded());
}

TEST_F(BootTest, AppliesTheDefaultSettingsAndFixesTheCamera) {
    EXPECT_FLOAT_EQ(root->Music->volume, 0.1f);
    EXPECT_FLOAT_EQ(root->Sound->Sounds[12]->volume(), 0.5f);
    EXPECT_FALSE(root->Ptr_FPS->activeSelf());
    EXPECT_EQ(GameEngine::Ptr_MapEngine->Obj_Controller->worldPosition(), platform::Vector3(0.0f, -8.0f, 0.0f));

    CameraFunc& cam = *GameEngine::Ptr_Camera;
    EXPECT_EQ(cam.object().localPosition(), platform::Vector3(0.0f, 0.0f, -10.0f));
    // The view is 26 high, twice 13, and a 9:16 portrait shape makes it 13 * 9 / 16 * 2 = 14.625
    // wide.
    EXPECT_EQ(cam.GetCameraDimmensions(), platform::Vector2(13.0f * 9.0f / 16.0f * 2.0f, 26.0f));
    cam.MoveBy(platform::Vector2(1.0f, 2.0f));
    // MoveBy shifts x and y only; z must stay at -10.
    EXPECT_EQ(cam.mycam->position, platform::Vector3(1.0f, 2.0f, -10.0f));
    cam.MoveTo(platform::Vector2(0.0f, 0.0f));
}

TEST(FrameDispatch, OnlyFourModesHaveWork) {
    using Work = GameEngine::ModeWork;
    // The range starts below zero so that a value matching none of the four modes is also shown to
    // give None.
    for (int mode = -1; mode <= 20; ++mode) {
        Work expected = Work::None;
        if (mode == static_cast<int>(MenuType::WINDOW_MAP)) expected = Work::MapFrame;
        if (mode == static_cast<int>(MenuType::WINDOW_CHURCH)) expected = Work::MapEventsOnly;
        if (mode == static_cast<int>(MenuType::WINDOW_DIALOG)) expected = Work::DialogBox;
        if (mode == static_cast<int>(MenuType::WINDOW_COMBAT)) expected = Work::BattleFrame;
        EXPECT_EQ(GameEngine::ModeWorkFor(mode), expected) << "mode " << mode;
    }
}

// The overworld queue and the dialog box show which work a frame ran.
TEST_F(BootTest, FrameStepRunsTheQueueOrTheDialogOnlyInTheirModes) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    Dialog_Window& dialog = *GameEngine::Ptr_DialogWindow;
    for (int m = 0; m <= 18; ++m) {
        const auto mode = static_cast<MenuType>(m);
        // Drops the pause left by the previous mode, so front() below is the fresh one with its
        // full ten seconds.
        map.EventEngine.ClearEvents();
        MapEventEngineClass::EventClass pause;
        // Ten seconds cannot run out in a step of 1/60 second. The event therefore stays in the
        // queue, and a time below 10 means the queue ran in this frame. The dialog's delaybuffer
        // serves as the same kind of probe.
        pause.Wait(10.0f);
        map.EventEngine.AddEvent(pause);
        dialog.isopen = true;
        dialog.delaybuffer = 10.0f;
        menu().currentMenu = mode;  // as the last switch left it, without the switch's side effects

        scene.step(kFrame);

        const bool queueRan = map.EventEngine.Events.front().time < 10.0f;
        const bool dialogRan = dialog.delaybuffer < 10.0f;
        // The church mode counts too, because its work is MapEventsOnly: it advances the queue
        // without being the map mode.
        EXPECT_EQ(queueRan, mode == MenuType::WINDOW_MAP || mode == MenuType::WINDOW_CHURCH) << "mode " << m;
        EXPECT_EQ(dialogRan, mode == MenuType::WINDOW_DIALOG) << "mode " << m;
    }
    dialog.isopen = false;
}

// Holds back the first frame so that a test can damage the finished scene before start-up checks
// it. Tests here go through root, since a stopped start-up leaves the registry without its
// GameEngine pointer.
class BootMissingObject : public BootedScene {
protected:
    BootMissingObject() { bootOnSetUp = false; }
};

TEST_F(BootMissingObject, StopsStartUpNamingTheObject) {
    // The object and its MusicClass still exist; only the name lookup fails, which is enough to
    // stop start-up.
    find("Music").setName("Radio");
    scene.step(kFrame);
    EXPECT_TRUE(log.contains("GameEngine start-up stopped: the scene lacks \"Music\" with MusicClass"));
    EXPECT_FALSE(root->StartupSucceeded());
    // The root object exists, yet a stopped start-up must not publish it.
    EXPECT_EQ(GameEngine::Ptr_GameEngine, nullptr);
    EXPECT_FALSE(log.contains("-----Starting the game engine----"));
    scene.step(kFrame);  // frames after a stopped start-up do nothing
}

TEST_F(BootMissingObject, StopsStartUpForAMissingWindow) {
    // Here a field is cleared rather than an object renamed, so the message gives the field's
    // name.
    menu().Window_Shop = nullptr;
    scene.step(kFrame);
    EXPECT_TRUE(log.contains("GameEngine start-up stopped: the scene lacks Window_Shop"));
}

TEST_F(BootMissingObject, StopsStartUpForAnEffectTheBattleScriptsPlay) {
    // The absorb effect of a walled unit, without its animation child.
    CombatEngine& combat = *root->Obj_CombatEngine->get<CombatEngine>();
    platform::Object& absorb = *combat.SpecialEffects[27];
    // Slot 27 itself stays filled and only its first child is detached, so the check has to look
    // below the entry; testing the slot for null would miss this.
    absorb.child(0)->setParent(nullptr);
    scene.step(kFrame);
    EXPECT_TRUE(log.contains("the scene lacks CombatEngine.SpecialEffects"));
    EXPECT_FALSE(root->StartupSucceeded());
}

}  // namespace
