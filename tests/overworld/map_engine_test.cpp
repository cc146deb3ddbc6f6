// The map engine's window buttons, dismissing a mercenary and the tile marker.
#include "OverworldFixture.h"
#include "overworld/MapTileEffectClass.h"
#include "overworld/PathfindClass.h"
#include "platform/Audio.h"
#include "platform/SpriteRenderer.h"
#include "windows/BackpackWindow.h"
#include "windows/ControlPadClass.h"
#include "windows/PartyWindow.h"

namespace {

// Fixture that starts each test on map 1, a ground of 20 by 20, with the party at 5.5, 5.5. The
// ground must exist before Enter, and one frame runs so that the tests begin from an updated
// engine.
class MapEngineOps : public Overworld {
protected:
    void SetUp() override {
        Overworld::SetUp();
        Ground(1, 20, 20);
        Enter(1, DVec2(5.5, 5.5));
        Frames(1);
    }
    PartyWindow& Bar() { return *menu().Window_Party->get<PartyWindow>(); }
};

TEST_F(MapEngineOps, TheWindowButtonsWorkOnlyWithTheBarOpenAndNoEventQueued) {
    using M = MenuClass::MenuType;
    struct Row {
        bool barOpen, eventQueued;
        M backpack, settings;
    };
    // Both conditions must hold. The second row fails on the closed bar alone and the third on the
    // queued event alone, so each condition is shown to block by itself.
    const Row rows[] = {
        {true, false, M::WINDOW_BACKPACK, M::WINDOW_SETTINGS},
        {false, false, M::WINDOW_MAP, M::WINDOW_MAP},
        {true, true, M::WINDOW_MAP, M::WINDOW_MAP},
    };
    for (const Row& r : rows) {
        for (const bool backpack : {true, false}) {
            // Every pass starts again from the map with an empty queue, since the pass before may
            // have left a window open or a pause queued.
            menu().OpenWindow(M::WINDOW_MAP, true);
            Bar().is_Open = r.barOpen;
            engine().EventEngine.ClearEvents();
            if (r.eventQueued) {
                // No frame runs in this test, so the pause cannot expire before the button is
                // pressed.
                MapEventEngineClass::EventClass pause;
                pause.Wait(1.0f);
                engine().EventEngine.AddEvent(pause);
            }
            // The audio log keeps growing over the passes, so only the difference across this one
            // press counts.
            const std::size_t clicks = platform::Audio::shared().calls().size();
            if (backpack) engine().OpenBackPack();
            else engine().OpenSettingsWindow();
            EXPECT_EQ(mode(), static_cast<int>(backpack ? r.backpack : r.settings)) << r.barOpen << r.eventQueued;
            const bool opened = mode() != static_cast<int>(M::WINDOW_MAP);
            // Holds in both directions: a button that opens its window makes a sound, and a
            // refused one stays silent.
            EXPECT_EQ(platform::Audio::shared().calls().size() > clicks, opened);
        }
    }
    // The backpack's close goes back to the map.
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    Bar().is_Open = true;
    engine().EventEngine.ClearEvents();
    engine().OpenBackPack();
    BackpackWindow& bag = *menu().Window_Backpack->get<BackpackWindow>();
    ASSERT_TRUE(bag.Ptr_Close);
    // Calls the callback directly, as set up by OpenBackPack, in place of a press on the window's
    // close button.
    bag.Ptr_Close();
    EXPECT_EQ(mode(), static_cast<int>(MenuClass::MenuType::WINDOW_MAP));
}

TEST_F(MapEngineOps, ADismissedMercenaryJoinsTheHireListWithoutATavern) {
    auto merc = Member(0);
    player().members.push_back(merc);
    engine().FireMerc(merc, 0);
    // The party had one member before the mercenary was added, so dismissing him takes it from two
    // back to one.
    EXPECT_EQ(player().members.size(), 1u);
    ASSERT_FALSE(engine().SaveData->Shops.Mercenaries.empty());
    EXPECT_EQ(engine().SaveData->Shops.Mercenaries.back(), merc);
}

TEST_F(MapEngineOps, ATileMarkerFollowsTheViewAndGoesAfterItsTime) {
    platform::Object& marker = GameEngine::MakeCopyOfObj(*engine().Obj_MapTileEffect);
    marker.setParent(engine().Obj_Map_Window, false);
    marker.setActive(true);
    MapTileEffectClass& effect = *marker.get<MapTileEffectClass>();
    effect.Init(DVec2(7.0, 9.0), 0.5f, platform::Color(1.0f, 0.0f, 0.0f, 0.5f));
    const DVec2 at = view().GetScreenPosForMapPos(DVec2(7.0, 9.0));
    EXPECT_FLOAT_EQ(marker.localPosition().x, static_cast<float>(at.x));
    EXPECT_FLOAT_EQ(marker.get<platform::SpriteRenderer>()->color.a, 0.5f);
    // Taken while the marker lives. Once its time is up the object is destroyed and the reference
    // above must not be used, but the handle can still be asked.
    const platform::Handle<platform::Object> handle = marker.selfHandle();
    engine().ControlPad_script->Direction = {0.5f, 0.0f};
    // Ten frames of 0.02 s make 0.2 s, inside the marker's 0.5 s, while the held pad moves the
    // party and with it the view. The 20 frames further down bring the total to 0.6 s.
    Frames(10, 0.02f);
    engine().ControlPad_script->Direction = {0.0f, 0.0f};
    ASSERT_TRUE(handle);
    const DVec2 moved = view().GetScreenPosForMapPos(DVec2(7.0, 9.0));
    // Shows that the view really moved. Otherwise a marker that never updated its place would pass
    // the next check.
    EXPECT_NE(moved.x, at.x);
    EXPECT_FLOAT_EQ(handle->localPosition().x, static_cast<float>(moved.x));
    Frames(20, 0.02f);
    EXPECT_FALSE(handle);
}

TEST_F(MapEngineOps, ADrawnPathMarksEachStepInRedForFiveSeconds) {
    PathfindClass& path = *engine().Pathfinding;
    const MapClass& map = *engine().SaveData->GetCurrentMapPtr();
    // The nodes are set up from the map before FindPath searches them.
    path.InitPathFindingNodes(map);
    ASSERT_TRUE(path.FindPath(nullptr, DVec2(5.0, 5.0), DVec2(8.0, 5.0), map));
    path.DrawPath();
    std::vector<platform::Handle<platform::Object>> marks;
    // The start tile at x 5 gets no mark, so a path to x 8 has three steps, at x 6, 7 and 8.
    for (int x = 6; x <= 8; ++x) {
        // The marks are found by object name, which must match exactly: for x 8 it is "step 3 x 8
        // y 5".
        const std::string name = "step " + std::to_string(x - 5) + " x " + std::to_string(x) + " y 5";
        platform::Object* mark = game.scene.find(name);
        ASSERT_NE(mark, nullptr) << name;
        EXPECT_EQ(mark->parent(), engine().Obj_Map_Window);
        const MapTileEffectClass& effect = *mark->get<MapTileEffectClass>();
        EXPECT_TRUE(effect.initialized);
        EXPECT_EQ(effect.mappos.x, x);
        EXPECT_EQ(effect.mappos.y, 5.0);
        // Read before any frame has run, so the timer still holds its full five seconds.
        EXPECT_FLOAT_EQ(effect.life_timer, 5.0f);
        EXPECT_FLOAT_EQ(mark->localPosition().y, static_cast<float>(view().GetScreenPosForMapPos(DVec2(x, 5.0)).y));
        EXPECT_EQ(mark->get<platform::SpriteRenderer>()->color, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
        marks.push_back(mark->selfHandle());
    }
    // 250 frames make exactly 5 s on paper, where rounding could leave a sliver of time. One more
    // frame brings it to 5.02 s.
    Frames(251, 0.02f);
    for (const auto& m : marks) EXPECT_FALSE(m);
}

}  // namespace
