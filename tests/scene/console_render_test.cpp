// The booted scene drawn headless: the console draws over the windows when shown and leaves
// no trace once hidden.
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

TEST(ConsoleRender, ShowsOverTheMainMenuAndHidesWithoutATrace) {
    platform::Log::setEcho(false);
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    platform::Audio::shared().setRecording(true);
    platform::HeadlessBackend backend(540, 960);
    platform::Scene scene;
    platform::Scene::setCurrent(&scene);
    platform::FrameDriver driver(backend, scene);
    BuildGameScene(scene);
    driver.runFrame();
    ASSERT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);

    // Inside the console's output panel and its input line, clear of any text.
    const int x = 400, panelY = 100, inputY = 141;
    driver.runFrame();
    const auto panelBefore = backend.pixel(x, panelY);
    const auto inputBefore = backend.pixel(x, inputY);

    GameEngine::Ptr_MenuControl->SetConsoleEnabled(true, true);
    driver.runFrame();
    EXPECT_NE(backend.pixel(x, panelY), panelBefore) << "console panel not drawn";
    EXPECT_NE(backend.pixel(x, inputY), inputBefore) << "console input not drawn";

    GameEngine::Ptr_MenuControl->SetConsoleEnabled(false, true);
    driver.runFrame();
    EXPECT_EQ(backend.pixel(x, panelY), panelBefore);
    EXPECT_EQ(backend.pixel(x, inputY), inputBefore);

    GameEngine::ClearRegistry();
    scene.clear();
    platform::Scene::setCurrent(nullptr);
    platform::Assets::setRoot("");
}

}  // namespace
