// The keyboard, the settings, the save slots, the yes/no box and the pad on the map, drawn
// headless and saved as pictures to look at.
#include <gtest/gtest.h>

#include "overworld/MapEngine.h"
#include "platform/Camera.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/PlayedState.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"
#include "windows/SettingsWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using Menu = MenuClass::MenuType;

// Brings the running game to each window and saves it as drawn. The first test reaches the
// keyboard the way a player does, by tapping through a new game, and opens the settings directly;
// the second starts from a played state. The scratch folder is made before the game, so it is in
// place when the game starts and outlives it.
TEST(WindowPictures, KeyboardSettingsAndYesNo) {
    ScratchFolder folder;
    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;

    game.Tap(platform::Vector2(0.0f, -170.0f));  // NEW GAME
    ASSERT_EQ(menu.currentMenu, Menu::WINDOW_CLASS_SELECT);
    game.Tap(platform::Vector2(0.0f, -220.0f));  // SELECT: the keyboard opens
    auto& keyboard = *menu.Window_Keyboard->get<KeyboardWindow>();
    ASSERT_TRUE(menu.Window_Keyboard->activeSelf());
    keyboard.ClickKey(9);
    keyboard.ClickKey(14);
    game.Frames(1);
    EXPECT_TRUE(game.Save("keyboard.png"));

    menu.OpenWindow(Menu::WINDOW_SETTINGS, true);
    auto& settings = *menu.Window_Settings->get<SettingsWindow>();
    settings.Load([] {}, true, true, true, true);
    game.Frames(1);
    EXPECT_TRUE(game.Save("settings.png"));

    // Quitting asks first, so this brings up the question box and nothing is left yet.
    settings.QuitToMainMenu();
    game.Frames(1);
    EXPECT_TRUE(game.Save("yes_no.png"));
}

TEST(WindowPictures, SaveSlotsAndThePadOnTheMap) {
    ScratchFolder folder;
    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.SaveData = played::Make();
    auto& saves = *menu.Window_Saves->get<SaveWindowClass>();
    for (int slot : {0, 2}) {
        saves.Load(true, [] {});
        saves.ClickSlot(slot);
        auto& keyboard = *menu.Window_Keyboard->get<KeyboardWindow>();
        // ClickSlot has opened the keyboard with its own handlers. Loading it again sets a chosen
        // name, and the handlers are passed back in so that the text still reaches the save
        // window.
        keyboard.Load(SaveWindowClass::NAME_LETTERS, slot == 0 ? "Lake Camp" : "Before The Sheriff", keyboard.Ptr_DoneFunc,
                      keyboard.Ptr_CancelFunc);
        keyboard.Close();
    }
    saves.Load(false, [] {});
    game.Frames(1);
    EXPECT_TRUE(game.Save("save_slots.png"));

    menu.OpenWindow(Menu::WINDOW_MAP, true);
    const platform::Vector3 c = map.Obj_Controller->worldPosition();
    const platform::Vector3 at = platform::Camera::main().worldToScreen(c);
    // The mouse works in screen points, so a spot 2 right and 1 up of the pad in the world is
    // converted first.
    const platform::Vector3 to = platform::Camera::main().worldToScreen(platform::Vector3(c.x + 2.0f, c.y + 1.0f, 0.0f));
    game.backend.mouseDown(platform::Vector2(at.x, at.y));
    game.Frames(1);
    game.backend.mouseMove(platform::Vector2(to.x, to.y));
    // The button stays down, so the pad is still pulled when the picture is taken.
    game.Frames(20);
    EXPECT_TRUE(game.Save("pad_on_map.png"));
}

}  // namespace
