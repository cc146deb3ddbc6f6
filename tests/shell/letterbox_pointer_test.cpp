// The window at sizes other than the canvas's own: the picture letterboxes and a tap lands on the
// control drawn under it. The screen point is worked out here from the letterbox alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/RectTransform.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"

namespace {

using Menu = MenuClass::MenuType;

TEST(LetterboxPointer, ATapLandsOnTheButtonDrawnUnderItAtEverySize) {
    const struct {
        int w, h;
    } sizes[] = {{432, 768}, {700, 768}, {540, 1200}, {1366, 768}, {300, 960}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        HeadlessGame game(size.w, size.h);
        game.Frames(1);
        ASSERT_EQ(GameEngine::Ptr_MenuControl->currentMenu, Menu::WINDOW_MAIN_MENU);
        const platform::Object* button = game.Shown("Btn_NewGame");
        ASSERT_NE(button, nullptr);
        // Canvas pixels (origin in the middle, y up) to window pixels (y up) through the letterbox.
        const float scale = std::min(size.w / 540.0f, size.h / 960.0f);
        const platform::Vector2 bars((size.w - 540.0f * scale) / 2.0f, (size.h - 960.0f * scale) / 2.0f);
        const platform::Vector2 c = button->get<platform::RectTransform>()->canvasRect().center();
        const platform::Vector2 screen(bars.x + (c.x + 270.0f) * scale, bars.y + (c.y + 480.0f) * scale);
        EXPECT_TRUE(button->get<platform::RectTransform>()->screenRect().contains(screen));

        // Beside the button in the bar (when there is one), nothing happens.
        if (bars.x >= 2.0f) {
            const platform::Vector2 inBar(bars.x / 2.0f, screen.y);
            game.backend.mouseDown(inBar);
            game.Frames(1);
            game.backend.mouseUp(inBar);
            game.Frames(1);
            EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, Menu::WINDOW_MAIN_MENU);
        }
        game.backend.mouseDown(screen);
        game.Frames(1);
        game.backend.mouseUp(screen);
        game.Frames(1);
        EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, Menu::WINDOW_CLASS_SELECT);
    }
}

}  // namespace
