// The booted scene drawn headless: the console draws over the windows when shown and leaves
// no trace once hidden.
#include <gtest/gtest.h>

#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"

namespace {

TEST(ConsoleRender, ShowsOverTheMainMenuAndHidesWithoutATrace) {
    HeadlessGame game;
    game.Frames(1);  // start-up
    ASSERT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);

    // Inside the console's output panel and its input line, clear of any text.
    const int x = 400, panelY = 100, inputY = 141;
    game.Frames(1);
    const auto panelBefore = game.backend.pixel(x, panelY);
    const auto inputBefore = game.backend.pixel(x, inputY);

    GameEngine::Ptr_MenuControl->SetConsoleEnabled(true, true);
    game.Frames(1);
    EXPECT_NE(game.backend.pixel(x, panelY), panelBefore) << "console panel not drawn";
    EXPECT_NE(game.backend.pixel(x, inputY), inputBefore) << "console input not drawn";

    GameEngine::Ptr_MenuControl->SetConsoleEnabled(false, true);
    game.Frames(1);
    EXPECT_EQ(game.backend.pixel(x, panelY), panelBefore);
    EXPECT_EQ(game.backend.pixel(x, inputY), inputBefore);
}

}  // namespace
