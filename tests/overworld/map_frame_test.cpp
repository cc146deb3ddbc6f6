// The overworld frame: what ends it early and in which order, the step from the pad and from
// the keys, water, the cap on a long frame, and the map sprite placed on the tile mesh.
#include <SDL.h>

#include "OverworldFixture.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/SpriteRenderer.h"
#include "windows/ControlPadClass.h"

namespace {

class MapFrame : public Overworld {
protected:
    void SetUp() override {
        Overworld::SetUp();
        Ground(1, 20, 20);
        Enter(1, DVec2(5.5, 5.5));
        Frames(1);
    }
    MapClass& map() { return engine().SaveData->Maps[1]; }
    ControlPadClass& Pad() { return *engine().ControlPad_script; }
    void Push(platform::Vector2 v) { Pad().Direction = v; }
    void Hold(int key, bool down = true) { game.backend.key(key, down); }
    UnitGFXClass& Sprite() { return *player().Ptr_MapGFX.get(); }
};

TEST_F(MapFrame, TheStepComesFromThePadOrTheKeysAndSlowsInWater) {
    struct Row {
        const char* what;
        platform::Vector2 pad;
        bool keysRightUp;
        int water;
        double dx, dy;  // over one frame of 0.05 s
    };
    const Row rows[] = {
        {"pad", {0.5f, 0.0f}, false, 0, 0.25, 0.0},
        {"keys, a diagonal", {0.0f, 0.0f}, true, 0, 0.25, 0.25},
        {"pad over held keys", {0.0f, 0.5f}, true, 0, 0.0, 0.25},
        {"shallow water", {0.5f, 0.0f}, false, SHALLOW, 0.1875, 0.0},
        {"deep water", {0.5f, 0.0f}, false, DEEP, 0.125, 0.0},
    };
    for (const Row& r : rows) {
        Ground(1, 20, 20);
        if (r.water) map().waterlayer.SetTileAt(static_cast<std::int16_t>(r.water), 5, 5, false);
        Enter(1, DVec2(5.5, 5.5));
        Push(r.pad);
        if (r.keysRightUp) {
            Hold(SDLK_RIGHT);
            Hold(SDLK_UP);
        }
        Frames(1, 0.05f);
        EXPECT_NEAR(player().mappos.x - 5.5, r.dx, 1e-6) << r.what;
        EXPECT_NEAR(player().mappos.y - 5.5, r.dy, 1e-6) << r.what;
        Hold(SDLK_RIGHT, false);
        Hold(SDLK_UP, false);
        Push({0.0f, 0.0f});
        Frames(1);
    }
}

// Before, a frame of a second made a step of five tiles, past the one-cell wall.
TEST_F(MapFrame, ALongFrameCannotCarryThePartyThroughAWall) {
    map().objectlayer.SetTileAt(WALL, 7, 5, false);
    Enter(1, DVec2(5.5, 5.5));
    Push({0.5f, 0.0f});
    Frames(6, 1.0f);
    EXPECT_LT(player().mappos.x, 7.0);
    EXPECT_NEAR(player().mappos.x, 6.5, 1e-6);
}

TEST_F(MapFrame, EarlyExitsComeInTheirOrderAndHoldTheParty) {
    Push({0.5f, 0.0f});
    // A queued event holds everything, the level-up prompt included.
    player().members[0]->experience = 1000000;
    MapEventEngineClass::EventClass pause;
    pause.Wait(1.0f);
    engine().EventEngine.AddEvent(pause);
    engine().dialog_cooldown_Timer = 0.5f;
    Frames(1, 0.05f);
    EXPECT_DOUBLE_EQ(player().mappos.x, 5.5);
    EXPECT_FLOAT_EQ(engine().dialog_cooldown_Timer, 0.5f);
    ASSERT_EQ(engine().EventEngine.CountEvents(), 1);

    // Then a member ready to level is prompted instead of walking.
    engine().EventEngine.ClearEvents();
    Frames(1, 0.05f);
    EXPECT_DOUBLE_EQ(player().mappos.x, 5.5);
    EXPECT_FLOAT_EQ(engine().dialog_cooldown_Timer, 0.45f);
    ASSERT_EQ(engine().EventEngine.CountEvents(), 1);
    EXPECT_EQ(engine().EventEngine.Events.front().type, MapEventEngineClass::TYPE_LEVELUPUNIT);
    EXPECT_EQ(engine().EventEngine.Events.front().intvars, std::vector<int>{0});

    // Then the console key and the quest key.
    engine().EventEngine.ClearEvents();
    player().members[0]->experience = 0;
    const bool console = menu().Console_Is_Enabled;
    Hold(SDLK_TAB);
    Frames(1, 0.05f);
    Hold(SDLK_TAB, false);
    EXPECT_NE(menu().Console_Is_Enabled, console);
    EXPECT_DOUBLE_EQ(player().mappos.x, 5.5);
    Hold(SDLK_TAB);
    Frames(1, 0.05f);
    Hold(SDLK_TAB, false);
    EXPECT_EQ(menu().Console_Is_Enabled, console);

    Hold(SDLK_q);
    Frames(1, 0.05f);
    Hold(SDLK_q, false);
    EXPECT_DOUBLE_EQ(player().mappos.x, 5.5);
    EXPECT_TRUE(Sprite().Ptr_QuestRend->enabled || !GameEngine::Ptr_GameEngine->Blink);

    // Nothing left: the party walks.
    Frames(1, 0.05f);
    EXPECT_NEAR(player().mappos.x, 5.75, 1e-6);
}

TEST_F(MapFrame, TheSpriteWalksThenIdlesAndStandsOnTheTileMeshInItsWater) {
    map().waterlayer.SetTileAt(DEEP, 5, 5, false);
    Enter(1, DVec2(5.5, 5.5));
    Push({0.0f, 0.3f});
    Frames(1, 0.02f);
    EXPECT_EQ(Sprite().GetAction(), UnitGFXClass::Action::walking);
    EXPECT_EQ(Sprite().GetDirection(), UnitGFXDirection::up);
    Push({0.0f, 0.0f});
    Frames(2, 0.02f);
    EXPECT_EQ(Sprite().GetAction(), UnitGFXClass::Action::idle);
    // The view follows the party, so its sprite stands on the camera point.
    EXPECT_NEAR(Sprite().GetPos().x, 0.0f, 1e-4);
    EXPECT_NEAR(Sprite().GetPos().y, 0.0f, 1e-4);
    EXPECT_TRUE(Sprite().DWaterObj->activeSelf());
    EXPECT_FALSE(Sprite().SWatereObj->activeSelf());
}

TEST_F(MapFrame, OtherPartiesStandOnTheMeshWhereTheirCellIs) {
    auto friendly = Party(map(), DVec2(8.5, 9.5), PartyClass::PartyAlignment::friend_);
    Enter(1, DVec2(5.5, 5.5));
    Frames(1);
    UnitGFXClass& g = *friendly->Ptr_MapGFX.get();
    EXPECT_NEAR(g.GetPos().x, 3.0f * 2.0f, 1e-4);
    EXPECT_NEAR(g.GetPos().y, 4.0f * 2.0f, 1e-4);
    // Lower on the map sorts in front.
    EXPECT_LT(g.GetSortOrder(), Sprite().GetSortOrder());
}

}  // namespace
