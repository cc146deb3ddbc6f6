// The booted scene drawn headless: the main menu shows, nothing else covers it.
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

namespace {

TEST(MainMenuRender, TheMenuIsDrawnAndTheConsoleIsNot) {
    platform::Log::setEcho(false);
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    platform::Audio::shared().setRecording(true);
    platform::HeadlessBackend backend(540, 960);
    platform::Scene scene;
    platform::Scene::setCurrent(&scene);
    platform::FrameDriver driver(backend, scene);
    BuildGameScene(scene);
    for (int i = 0; i < 3; ++i) driver.runFrame();
    ASSERT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);

    const auto banner = backend.pixel(60, 305);      // the title's panel, below its text
    const auto background = backend.pixel(270, 600);  // the menu's own panel
    const auto top = backend.pixel(270, 60);           // where the console would be
    EXPECT_GT(banner.r, 150) << "title panel not drawn";
    EXPECT_LT(background.r, 80);
    EXPECT_EQ(top, background) << "something covers the menu's top";

    GameEngine::ClearRegistry();
    scene.clear();
    platform::Scene::setCurrent(nullptr);
    platform::Assets::setRoot("");
}

}  // namespace
