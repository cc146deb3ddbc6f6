// The game's own maps played headless: a new game in the town, the tavern and the sheriff's
// office, and on the lake the turkeys of its spawn point wander until the party walks into
// one and a battle starts. Each map leaves a picture in the build's screenshots folder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "platform/Camera.h"
#include "overworld/MapEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/ControlPadClass.h"
#include "windows/PartyWindow.h"

namespace {

class OwnMaps : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frames(1);
        engine().NewGame("Wes", "Cowboy", false);
        game.Frames(60);
    }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    MapClass& map(int m) { return engine().SaveData->Maps[static_cast<std::size_t>(m)]; }
    PartyClass& player() { return *engine().SaveData->PlayerParty; }

    // Through the map change, then a moment for the covers to open.
    void Go(int m, DVec2 fileStart) {
        engine().EventEngine.LoadMapEvent(m, true, true, fileStart, true);
        game.Frames(90);
        ASSERT_EQ(engine().SaveData->currentmap, m);
    }

    std::vector<std::shared_ptr<PartyClass>> Enemies(int m) {
        std::vector<std::shared_ptr<PartyClass>> out;
        for (const auto& p : map(m).GetUnitGroups())
            if (p->alignment == PartyAlignment::enemy) out.push_back(p);
        return out;
    }

    HeadlessGame game;
};

}  // namespace

TEST_F(OwnMaps, TheTownAndItsInteriorsOpenAroundTheParty) {
    ASSERT_EQ(engine().SaveData->currentmap, 1);
    EXPECT_TRUE(map(4).loaded()) << "the lake is read with a new game";
    EXPECT_FALSE(map(4).visited);
    EXPECT_NEAR(player().mappos.x, 12.0, 1e-6);
    EXPECT_NEAR(player().mappos.y, map(1).mapheight - 18.0, 1e-6);
    EXPECT_TRUE(game.Save("own_map_town.png"));
    // The bar swiped up from its grip on the lower edge, over the town.
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    game.Drag(platform::Vector2(270.0f, 5.0f), platform::Vector2(270.0f, 80.0f));
    game.Frames(30);
    EXPECT_TRUE(menu().Window_Party->get<PartyWindow>()->is_Open);
    EXPECT_TRUE(game.Save("own_map_town_bar.png"));

    struct Inside {
        int map;
        const char* name;
        DVec2 look;  // a file cell from which the room's people are in view
    };
    for (const Inside in : {Inside{2, "own_map_tavern", DVec2(8.5, 5.5)}, Inside{3, "own_map_sheriff", DVec2(6.5, 5.5)}}) {
        // Through the town's door, as the exit would send the party.
        for (const auto& e : map(1).infolayer) {
            if (e->type != MapClass::InfoType::newmap || e->index != in.map) continue;
            Go(in.map, DVec2(e->mapx, e->mapy));
        }
        EXPECT_FALSE(map(in.map).GetUnitGroups().empty());
        EXPECT_TRUE(game.Save(std::string(in.name) + "_door.png"));
        player().mappos = map(in.map).FlipYAxis(in.look);
        game.Frames(2);
        EXPECT_TRUE(game.Save(std::string(in.name) + ".png"));
    }
}

TEST_F(OwnMaps, TurkeysOnTheLakeWanderAndTouchingOneStartsABattle) {
    Go(4, DVec2(2.5, 14.5));
    const std::vector<std::shared_ptr<PartyClass>> turkeys = [&] {
        std::vector<std::shared_ptr<PartyClass>> out;
        for (const auto& p : Enemies(4))
            if (!p->members.empty() && p->members[0]->unitclass == GameEngine::Ptr_UnitTemplates->FindClass("Turkey"))
                out.push_back(p);
        return out;
    }();
    ASSERT_FALSE(turkeys.empty()) << "spawn point 1 made no turkeys";
    EXPECT_TRUE(game.Save("own_map_lake_arrival.png"));
    // Out on the pier, with the water all round.
    const DVec2 arrived = player().mappos;
    player().mappos = map(4).FlipYAxis(DVec2(16.5, 15.5));
    game.Frames(2);
    EXPECT_TRUE(game.Save("own_map_lake.png"));
    player().mappos = arrived;

    std::vector<DVec2> before;
    for (const auto& t : turkeys) before.push_back(t->mappos);
    game.Frames(240);
    int moved = 0;
    for (std::size_t i = 0; i < turkeys.size(); ++i)
        if (std::hypot(turkeys[i]->mappos.x - before[i].x, turkeys[i]->mappos.y - before[i].y) > 0.2) ++moved;
    EXPECT_GE(moved, 1) << "the turkeys stood still";
    for (const auto& t : turkeys) {
        const Coords c = t->mappos.ToCoords();
        EXPECT_TRUE(map(4).MapPosIsValid(c.x, c.y));
    }

    // Walk at the first turkey: from beside it, the pad pushed its way every frame.
    const std::shared_ptr<PartyClass> turkey = turkeys[0];
    const Coords at = turkey->mappos.ToCoords();
    player().mappos = DVec2(at.x - 0.5, at.y + 0.5);
    game.Frames(1);
    EXPECT_TRUE(game.Save("own_map_lake_turkeys.png"));
    ControlPadClass& pad = *engine().ControlPad_script;
    bool battle = false;
    for (int i = 0; i < 240 && !battle; ++i) {
        const double dx = turkey->mappos.x - player().mappos.x, dy = turkey->mappos.y - player().mappos.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        pad.Direction = {static_cast<float>(0.5 * dx / len), static_cast<float>(0.5 * dy / len)};
        game.Frames(1);
        battle = menu().currentMenu == MenuClass::MenuType::WINDOW_COMBAT;
    }
    pad.Direction = {0.0f, 0.0f};
    EXPECT_TRUE(battle) << "walking into a turkey started no battle";
    game.Frames(30);
    EXPECT_TRUE(game.Save("own_map_lake_battle.png"));
}

// Quitting from the town through the settings' question leaves nothing of the map on the menu.
TEST_F(OwnMaps, QuittingFromTheTownLeavesNothingOfTheMapOnTheMainMenu) {
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    game.Drag(platform::Vector2(270.0f, 5.0f), platform::Vector2(270.0f, 80.0f));
    game.Frames(30);
    // The bar's buttons stand in the world: tapped where the camera shows them.
    const platform::Object& settings = *menu().Window_Party->get<PartyWindow>()->Buttons->findChild("Btn_Settings");
    const platform::Vector3 at = platform::Camera::main().worldToScreen(settings.worldPosition());
    game.backend.mouseDown(platform::Vector2(at.x, at.y));
    game.Frames(1);
    game.backend.mouseUp(platform::Vector2(at.x, at.y));
    game.Frames(1);
    ASSERT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_SETTINGS);
    ASSERT_TRUE(game.Press("Ptr_QuitBtn"));
    ASSERT_TRUE(game.Press("Yes_Btn"));
    game.Frames(10);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    EXPECT_FALSE(menu().Window_Party->activeInHierarchy()) << "no bar or grip";
    EXPECT_FALSE(engine().ControlPad_script->isactive) << "no pad";
    EXPECT_TRUE(game.Save("main_menu_after_quit.png"));
}
