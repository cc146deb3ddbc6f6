// A new game and a change of map through an exit, read from map files: the queue's three
// events frame by frame, the covers, the music, the sprites of the map left behind.
#include <gtest/gtest.h>

#include "MapFiles.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/MapClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "windows/ControlPadClass.h"

namespace {

using Queue = MapEventEngineClass;
namespace mf = mapfiles;

// Fixture that writes map files into a root directory and plays them with a whole headless game,
// so the tests see file reading, event queue and screen together.
class MapChange : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frames(1);
        platform::Assets::setRoot(root.dir.string());
        mf::Layer town = mf::Filled("Tile_Layer", 20, 30, mf::GRASS);
        // The exit leads to map 2, at 3, 4 as counted in the file. Rows there run the other way,
        // so in the 12-row Tavern the party lands at y = 12 - 1 - 4 = 7.
        root.Write("MountainTown", "MountainTown", {town}, nlohmann::json::array({mf::Exit(12, 14, 30, 2, 3.0f, 4.0f)}));
        root.Write("Tavern", "Tavern", {mf::Filled("Tile_Layer", 12, 12, mf::PATH)});
        root.Write("Lake", "Lake", {mf::Filled("Tile_Layer", 16, 16, mf::GRASS)});
        // An eighth of a second is exact in binary, so four frames add up to exactly the half
        // second a cover takes, with no rounding to shift the last step.
        game.backend.setFrameTime(0.125f);
    }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    SaveDataClass& save() { return *engine().SaveData; }
    Queue& queue() { return engine().EventEngine; }
    // Lists the types in queue order, so that one comparison checks both what is queued and its
    // sequence.
    std::vector<int> Queued() {
        std::vector<int> types;
        for (const auto& e : queue().Events) types.push_back(e.type);
        return types;
    }
    int Music() { return GameEngine::Ptr_GameEngine->Music->musicplaying; }
    platform::Object& Top() { return *GameEngine::Ptr_GameEngine->WindowCover_Top; }
    ControlPadClass& Pad() { return *engine().ControlPad_script; }
    std::size_t Sprites() { return MapEngine::Ptr_MapUnitGFXEngine->MapUnits->childCount(); }

    // Must stay above game: members are destroyed in reverse order, so the game goes before the
    // root it reads from.
    mf::Root root{"change"};
    HeadlessGame game;
};

TEST_F(MapChange, ANewGameStartsOnTheTownBehindAnOpeningScreen) {
    // A pause left over from earlier play. NewGame has to drop it, or its 5 seconds would run
    // before the new game's own three events.
    MapEventEngineClass::EventClass stale;
    stale.Wait(5.0f);
    queue().AddEvent(stale);
    const auto before = engine().SaveData;
    engine().NewGame("Wes", "Cowboy", false);
    EXPECT_NE(engine().SaveData, before);
    EXPECT_EQ(Queued(), (std::vector<int>{Queue::TYPE_SETOVERLAYVISIBILITY, Queue::TYPE_LOADNEWMAP, Queue::TYPE_BLACKBOXOPEN}));
    // NewGame has already read map 4, but visited stays false until the party enters. The current
    // map is likewise still 0, because only the queued load event moves the party.
    EXPECT_TRUE(save().Maps[4].loaded());
    EXPECT_FALSE(save().Maps[4].visited);
    EXPECT_EQ(save().currentmap, 0);
    EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAP);

    game.Frames(1);  // the black overlay
    EXPECT_TRUE(GameEngine::Ptr_GameEngine->Overlay->activeSelf());
    EXPECT_EQ(save().currentmap, 0);
    game.Frames(1);  // the load
    EXPECT_EQ(save().currentmap, 1);
    EXPECT_TRUE(save().Maps[1].visited);
    EXPECT_DOUBLE_EQ(save().PlayerParty->mappos.x, 12.0);
    EXPECT_DOUBLE_EQ(save().PlayerParty->mappos.y, 30 - 18);
    EXPECT_EQ(Music(), 15);
    // The load event is still counted in the frame that ran it and leaves in the next one, so the
    // screen cannot begin to open in the same frame as the load.
    EXPECT_EQ(queue().CountEvents(), 2);
    game.Frames(1);  // the load event leaves
    EXPECT_EQ(Queued(), std::vector<int>{Queue::TYPE_BLACKBOXOPEN});
    game.Frames(4);
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_TRUE(Pad().isactive);
    EXPECT_FALSE(Top().activeSelf());
}

TEST_F(MapChange, AnExitClosesTheScreenLoadsTheMapAndOpensIt) {
    engine().NewGame("Wes", "Cowboy", false);
    // The opening needs seven frames: one for the overlay, two for the load and four for the
    // covers. The eighth is spare.
    game.Frames(8);
    ASSERT_EQ(queue().CountEvents(), 0);
    // A handle turns false once its object is destroyed, so it can be tested after the load, where
    // a plain reference would dangle.
    const platform::Handle<UnitGFXClass> oldSprite = save().PlayerParty->Ptr_MapGFX;
    ASSERT_TRUE(oldSprite);

    // Walk up onto the exit.
    game.backend.setFrameTime(0.05f);
    Pad().Direction = {0.0f, 0.5f};
    // Stops at the first frame that queues anything. The limit of 40 frames, 2 seconds, makes a
    // missed exit fail at the next assertion instead of looping forever.
    for (int i = 0; i < 40 && queue().CountEvents() == 0; ++i) game.Frames(1);
    ASSERT_EQ(Queued(), (std::vector<int>{Queue::TYPE_BLACKBOXCLOSE, Queue::TYPE_LOADNEWMAP, Queue::TYPE_BLACKBOXOPEN}));
    const DVec2 at = save().PlayerParty->mappos;

    game.backend.setFrameTime(0.125f);
    // The top cover stands at 15 + 14 * g, where g is the share of time left: after one of four
    // frames g is 0.75 and y is 25.5.
    const float closing[] = {25.5f, 22.0f, 18.5f, 15.0f};
    for (const float y : closing) {
        Pad().Direction = {0.0f, 0.5f};  // still held: the party does not move meanwhile
        game.Frames(1);
        EXPECT_NEAR(Top().worldPosition().y, y, 1e-4);
        EXPECT_FALSE(Pad().isactive);
    }
    EXPECT_EQ(save().currentmap, 1);
    EXPECT_DOUBLE_EQ(save().PlayerParty->mappos.y, at.y);

    game.Frames(1);  // the load, in a frame of its own
    EXPECT_EQ(save().currentmap, 2);
    EXPECT_TRUE(save().Maps[2].visited);
    EXPECT_DOUBLE_EQ(save().PlayerParty->mappos.x, 3.0);
    EXPECT_DOUBLE_EQ(save().PlayerParty->mappos.y, 12 - 1 - 4);
    EXPECT_EQ(Music(), 9);
    EXPECT_FALSE(oldSprite);  // the town's sprites went with it
    EXPECT_EQ(Sprites(), 1u);
    game.Frames(1);
    EXPECT_EQ(Queued(), std::vector<int>{Queue::TYPE_BLACKBOXOPEN});
    game.Frames(2);
    // Opening runs the same path backwards: 15 when shut, 18.5 after one frame, 22 after two.
    EXPECT_NEAR(Top().worldPosition().y, 22.0f, 1e-4);
    game.Frames(2);
    EXPECT_EQ(queue().CountEvents(), 0);
    EXPECT_TRUE(Pad().isactive);
    Pad().Direction = {0.0f, 0.0f};
}

TEST_F(MapChange, EachMapPlaysItsTrack) {
    struct Row {
        int map, track;
    };
    // Neighbouring rows have different tracks, so a track left playing from the row before cannot
    // pass.
    for (const Row r : {Row{1, 15}, Row{2, 9}, Row{3, 6}, Row{4, 3}, Row{7, 15}}) {
        save().currentmap = r.map;
        engine().PlayMusicForMap(true);
        EXPECT_EQ(Music(), r.track) << r.map;
    }
}

TEST_F(MapChange, LeavingForTheMainMenuRemovesTheMapSprites) {
    engine().NewGame("Wes", "Cowboy", false);
    game.Frames(8);
    ASSERT_EQ(save().currentmap, 1);
    // Without a sprite here, the count of zero after quitting would prove nothing.
    ASSERT_GE(Sprites(), 1u);
    engine().QuitToMainMenu();
    game.Frames(1);
    EXPECT_EQ(save().currentmap, 0);
    EXPECT_EQ(Sprites(), 0u);
    EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
}

}  // namespace
