// The keyboard, the settings, the save slots, the yes/no box and the pad on the map, drawn
// headless and saved as pictures to look at.
#include <gtest/gtest.h>

#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/ScratchFolder.h"
#include "windows/SettingsWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using Menu = MenuClass::MenuType;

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

    settings.QuitToMainMenu();
    game.Frames(1);
    EXPECT_TRUE(game.Save("yes_no.png"));
}

}  // namespace
