// The frame-time label that SHOW FPS turns on stands out on every screen: its text against what is
// right behind it, over the dark windows' backdrops and over the light map.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/RectTransform.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/PlayedState.h"
#include "windows/SettingsWindow.h"

namespace {

using Menu = MenuClass::MenuType;

int Brightness(platform::Color32 c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

TEST(FpsLabel, ItsTextStandsOutOverTheDarkWindowsAndTheMap) {
    HeadlessGame game;
    game.Frames(1);
    GameEngine::Ptr_MapEngine->SaveData = played::Make();
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    menu.Window_Settings->get<SettingsWindow>()->ShowFPSBtn();
    for (Menu mode : {Menu::WINDOW_MAIN_MENU, Menu::WINDOW_SETTINGS, Menu::WINDOW_MAP}) {
        SCOPED_TRACE(static_cast<int>(mode));
        menu.OpenWindow(mode, true);
        game.Frames(3);
        const platform::Object* label = game.Shown("Ptr_FPS");
        ASSERT_NE(label, nullptr);
        // The text's brightest pixel against the darkest one around it, in the label's rectangle
        // (screen y up, the backend's pixels y down).
        const platform::Rect r = label->get<platform::RectTransform>()->screenRect();
        int brightest = 0, darkest = 255;
        for (int y = static_cast<int>(960 - r.yMax()) + 1; y < static_cast<int>(960 - r.y) - 1; ++y) {
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
                const int b = Brightness(game.backend.pixel(x, y));
                brightest = std::max(brightest, b);
                darkest = std::min(darkest, b);
            }
        }
        EXPECT_GE(brightest - darkest, 150) << "text " << brightest << " on " << darkest;
        EXPECT_LE(darkest, 60) << "no dark plate behind the text";
    }
}

}  // namespace
