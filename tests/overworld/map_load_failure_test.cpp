// Entering a map whose file is damaged or missing: the map stays unloaded, the player is told
// once on screen that it could not be loaded and how to leave, and the way out works.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MapFiles.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/PartyWindow.h"

namespace {

namespace mf = mapfiles;
using Menu = MenuClass::MenuType;

// Gives the screen point of an object, moved by an offset in world units before the conversion, so
// a drag distance can be stated in world units and does not depend on the camera.
platform::Vector2 WorldPoint(const platform::Object& o, platform::Vector3 offset = {}) {
    const platform::Vector3 p = platform::Camera::main().worldToScreen(o.worldPosition() + offset);
    return {p.x, p.y};
}

TEST(MapLoadFailure, ThePlayerIsToldOnceAndLeavesThroughTheSettings) {
    const struct {
        const char* what;
        int map;
    } cases[] = {{"a damaged file", 2}, {"a missing file", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mf::Root root{"failing"};
        const std::filesystem::path tavern = root.dir / "Maps" / "Tavern" / "Tavern.json";
        std::filesystem::remove(tavern);
        // The text stops inside a layer's name, so the string, the arrays and the object are never
        // closed and the parse cannot finish.
        std::ofstream(tavern) << "{\"tilesets\": [{\"source\": \"TavernTileset.json\"}], \"layers\": [{\"name\": \"Tile_La";
        platform::Log::Capture log;
        HeadlessGame game;
        game.Frames(1);
        // Comes before NewGame, so that map 1 and then the case's map are looked up in this case's
        // own tree.
        platform::Assets::setRoot(root.dir.string());
        MapEngine& map = *GameEngine::Ptr_MapEngine;
        MenuClass& menu = *GameEngine::Ptr_MenuControl;
        platform::Object& message = *GameEngine::Ptr_GameEngine->Global_Message_Text;
        auto& text = *message.get<platform::Label>();
        map.NewGame("Wes", "Cowboy", false);
        game.Frames(40);
        ASSERT_TRUE(map.SaveData->Maps[1].loaded());
        EXPECT_EQ(text.text, "") << "a map that loads says nothing";

        map.EventEngine.LoadMapEvent(c.map, true, true, DVec2(5, 5), true);
        // Stops after 200 frames even if the queue never empties, so a stuck event fails the
        // checks below instead of hanging the run.
        for (int i = 0; i < 200 && map.EventEngine.CountEvents() > 0; ++i) game.Frames(1);
        game.Frames(20);
        EXPECT_EQ(map.SaveData->currentmap, c.map);
        EXPECT_FALSE(map.SaveData->Maps[static_cast<std::size_t>(c.map)].loaded()) << "the map stays unloaded";
        EXPECT_TRUE(log.contains("failed to load"));
        ASSERT_TRUE(message.activeInHierarchy());
        EXPECT_EQ(text.text, "THIS MAP COULD NOT BE LOADED.\nSWIPE UP THE PARTY BAR: SETTINGS, QUIT.");
        EXPECT_TRUE(game.Save(std::string("map_failed_") + std::to_string(c.map) + ".png"));
        // Once: the message is not put up again while the player stays.
        text.text = "";
        // The label was blanked by hand, so text found in it after these frames could only come
        // from the message being set a second time.
        game.Frames(240);
        EXPECT_EQ(text.text, "");

        // The way out it names.
        const platform::Object& grip = *menu.Window_Party->findChild("Grip");
        PartyWindow& bar = *menu.Window_Party->get<PartyWindow>();
        game.Drag(WorldPoint(grip), WorldPoint(grip, platform::Vector3(0.0f, 4.0f, 0.0f)), 5);
        // The screen point of the button is taken once below, so the bar must be open and its
        // animation over before that.
        for (int i = 0; i < 120 && !(bar.is_Open && bar.animate == -1); ++i) game.Frames(1);
        const platform::Object* settings = game.Shown("Btn_Settings", menu.Window_Party);
        ASSERT_NE(settings, nullptr);
        const platform::Vector2 at = WorldPoint(*settings);
        // Press and release fall in separate frames, so the menu sees the button go down before it
        // sees it come up.
        game.backend.mouseDown(at);
        game.Frames(1);
        game.backend.mouseUp(at);
        game.Frames(1);
        ASSERT_EQ(menu.currentMenu, Menu::WINDOW_SETTINGS);
        ASSERT_TRUE(game.Press("Ptr_QuitBtn", menu.Window_Settings));
        // The quit button alone does not leave; the Y key confirms it, and only then is the main
        // menu current.
        game.Hold(SDLK_y, 1);
        EXPECT_EQ(menu.currentMenu, Menu::WINDOW_MAIN_MENU);
    }
}

}  // namespace
