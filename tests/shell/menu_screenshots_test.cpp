// The main menu and the class select drawn headless, reached by pointer taps; saved as pictures.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "shell/MenuClass.h"

namespace {

TEST(MenuPictures, MainMenuThenClassSelectByTaps) {
    HeadlessGame game;
    game.Frames(3);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    ASSERT_EQ(menu.currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    EXPECT_TRUE(game.Save("main_menu.png"));

    game.Tap(platform::Vector2(0.0f, -170.0f));  // NEW GAME
    ASSERT_EQ(menu.currentMenu, MenuClass::MenuType::WINDOW_CLASS_SELECT);
    game.Tap(platform::Vector2(200.0f, 90.0f));  // the right arrow, for a class other than the first
    game.Frames(1);
    EXPECT_TRUE(game.Save("class_select.png"));
}

}  // namespace
