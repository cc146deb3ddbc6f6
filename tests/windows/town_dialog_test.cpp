// The dialog box on the town map, reached by walking: the cook's conversation, the sign and a
// chest, with pictures of each.
#include <gtest/gtest.h>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"

namespace {

using Menu = MenuClass::MenuType;

// Each test starts a real game and reaches its box by moving the party against something on map 1,
// so map data, collision and dialog are tested together. Helpers fetch the engine, menu and box
// anew on each call.
class TownDialog : public ::testing::Test {
public:
    // One frame runs before the new game is started and forty after it, so that the start has
    // settled. A failed assertion here keeps the test body from running on the wrong map or menu.
    void SetUp() override {
        game.Frames(1);
        engine().NewGame("Wes", "Cowboy", false);
        game.Frames(40);
        ASSERT_EQ(engine().SaveData->currentmap, 1);
        ASSERT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    Dialog_Window& box() { return *GameEngine::Ptr_DialogWindow; }
    MapClass& town() { return engine().SaveData->Maps[1]; }
    PartyClass& player() { return *engine().SaveData->PlayerParty; }

    // Walks into the cell from each side in turn until a box opens; true once one is open.
    bool WalkInto(int x, int y) {
        // Each offset is the side to start from, and the push goes the opposite way. For the cell
        // (5, 8), the first try starts at (5.5, 7.5) and pushes toward larger y. Trying all four
        // sides copes with sides that are blocked.
        const struct {
            double dx, dy;
        } sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        for (const auto& s : sides) {
            // Closing a box leaves this timer running, so it is cleared to keep an earlier dialog
            // from holding back this one.
            engine().dialog_cooldown_Timer = 0.0f;
            player().SetMapPos(DVec2(x + 0.5 + s.dx, y + 0.5 + s.dy), false);
            ControlPadClass& pad = *engine().ControlPad_script;
            // A side gets at most 60 frames. The direction is set again for each of them, and the
            // loop ends as soon as the dialog menu is up.
            for (int f = 0; f < 60 && menu().currentMenu != Menu::WINDOW_DIALOG; ++f) {
                pad.Direction = platform::Vector2(static_cast<float>(-s.dx) * 0.5f, static_cast<float>(-s.dy) * 0.5f);
                game.Frames(1);
            }
            // The pad is released on success and on failure alike, so the party does not walk on
            // during the next try or under the open box.
            pad.Direction = platform::Vector2(0.0f, 0.0f);
            if (menu().currentMenu == Menu::WINDOW_DIALOG) {
                game.Frames(3);
                return box().isopen;
            }
        }
        return false;
    }
    // Returns the first entry of the type and skips null ones. The result is null when the map has
    // none, so callers assert before using it.
    std::shared_ptr<MapClass::InfoLayerClass> InfoOf(MapClass::InfoType t) {
        for (const auto& info : town().infolayer) {
            if (info && info->type == t) return info;
        }
        return nullptr;
    }
    void CloseWithReturn() {
        game.Frames(15);  // past the line delay
        // Press and release fall in separate frames, so the game sees the key go down before it
        // comes up.
        game.backend.key(platform::Input::keyFromName("return"), true);
        game.Frames(1);
        game.backend.key(platform::Input::keyFromName("return"), false);
        game.Frames(1);
    }
    static std::string Text(platform::Object* o) { return o->get<platform::Label>()->text; }

    HeadlessGame game;
};

TEST_F(TownDialog, TouchingTheCookShowsHisPortraitAndChoices) {
    std::shared_ptr<PartyClass> cook;
    // The cook is recognised by his dialog number, not by name or position.
    for (const auto& p : town().GetUnitGroups()) {
        if (p && p->Dialog == 100) cook = p;
    }
    ASSERT_NE(cook, nullptr);
    const DVec2 at = cook->GetMapPos();
    // Dropping the fraction turns his position into a cell: 12.5 becomes 12, and WalkInto adds the
    // half back to aim at the centre.
    ASSERT_TRUE(WalkInto(static_cast<int>(at.x), static_cast<int>(at.y)));
    EXPECT_EQ(box().Ptr_Party, cook);
    EXPECT_TRUE(box().Ptr_ChoiceBox->activeSelf());
    EXPECT_TRUE(box().Ptr_UnitGFX->activeSelf());
    // The choice text must contain the name given to NewGame, so this checks that the player's
    // name is filled in.
    EXPECT_NE(Text(box().Ptr_ChoiceDialog).find("Wes"), std::string::npos);
    EXPECT_TRUE(game.Save("town_cook.png"));
    CloseWithReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    // The party still stands beside the cook, and the running timer keeps the box from opening
    // again at once.
    EXPECT_GT(engine().dialog_cooldown_Timer, 0.0f);
}

// A sign has no unit behind it, so the box shows the tile object and a line of text in place of a
// portrait and choices.
TEST_F(TownDialog, TouchingTheSignShowsItsLineAndTile) {
    const auto sign = InfoOf(MapClass::InfoType::sign);
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(WalkInto(sign->tile_locx, sign->tile_locy));
    EXPECT_EQ(box().diagtype, Dialog_Window::Type::sign);
    EXPECT_TRUE(box().Ptr_TileObj->activeSelf());
    EXPECT_FALSE(Text(box().Ptr_TextObj).empty());
    EXPECT_TRUE(game.Save("town_sign.png"));
    CloseWithReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
}

TEST_F(TownDialog, TouchingAChestGivesItsContentOnce) {
    const auto chest = InfoOf(MapClass::InfoType::chest);
    ASSERT_NE(chest, nullptr);
    ASSERT_FALSE(chest->Treasure->IsEmpty());
    // The name is copied before the walk because opening the box empties the treasure, after which
    // the item can no longer be read from it.
    const std::string name = chest->Treasure->item->name;
    ASSERT_TRUE(WalkInto(chest->tile_locx, chest->tile_locy));
    EXPECT_EQ(box().diagtype, Dialog_Window::Type::treasure);
    EXPECT_EQ(Text(box().Ptr_Item), name);
    EXPECT_TRUE(box().Ptr_Icon->activeSelf());
    // The chest is already empty while the box is still open, so the content is handed over on
    // touch and not on closing.
    EXPECT_TRUE(chest->Treasure->IsEmpty());
    EXPECT_TRUE(game.Save("town_chest.png"));
    CloseWithReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
}

}  // namespace
