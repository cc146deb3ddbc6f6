// A lost game fades to black and, at the darkest moment, returns to the main menu; the fade's
// callback may change the queue it runs in.
#include <gtest/gtest.h>

#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "scene/BootedScene.h"
#include "shell/MusicClass.h"

namespace {

using EndOfGameTest = BootedScene;

TEST_F(EndOfGameTest, FadeThroughBlackEndsTheGameAfterItsFadeIn) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    root->Music->Play(15, true);
    map.EventEngine.FinFunctionFout(platform::Color::black(), [&map] { map.EndGame(); });
    auto* panel = root->GuiFadeInFadeOut->get<platform::Image>();

    scene.step(0.1f);
    EXPECT_TRUE(root->GuiFadeInFadeOut->activeSelf());
    EXPECT_NEAR(panel->color.a, 0.667f, 1e-3f);
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAP);

    scene.step(0.1f);  // past 0.15 s: the callback runs
    EXPECT_EQ(menu().currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    EXPECT_EQ(root->Music->musicplaying, 8);
    EXPECT_FALSE(root->GuiFadeInFadeOut->activeSelf());
    // The main menu runs no overworld frame, so the fade-out waits with the queue.
    EXPECT_EQ(map.EventEngine.CountEvents(), 1);
}

TEST_F(EndOfGameTest, ACallbackMayEmptyTheQueue) {
    MapEventEngineClass& queue = GameEngine::Ptr_MapEngine->EventEngine;
    queue.ClearEvents();
    queue.FinFunctionFout(platform::Color::black(), [&queue] { queue.ClearEvents(); });
    EXPECT_TRUE(queue.HandleEvents(0.1f));
    EXPECT_TRUE(queue.HandleEvents(0.1f));  // the callback runs and empties the queue
    EXPECT_EQ(queue.CountEvents(), 0);
    EXPECT_FALSE(queue.HandleEvents(0.1f));
}

}  // namespace
