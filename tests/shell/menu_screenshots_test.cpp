// The main menu and the class select drawn headless, reached by pointer taps; saved as pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "overworld/MapEngine.h"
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

TEST(MenuPictures, MainMenuThenClassSelectByTaps) {
    platform::Log::setEcho(false);
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    platform::Audio::shared().setRecording(true);
    platform::HeadlessBackend backend(540, 960);
    platform::Scene scene;
    platform::Scene::setCurrent(&scene);
    platform::FrameDriver driver(backend, scene);
    BuildGameScene(scene);
    for (int i = 0; i < 3; ++i) driver.runFrame();
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    ASSERT_EQ(menu.currentMenu, MenuClass::MenuType::WINDOW_MAIN_MENU);
    const std::filesystem::path dir = std::filesystem::path(HF_TEST_ASSET_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(backend.savePng((dir / "main_menu.png").string()));

    // NEW GAME sits 170 canvas pixels below the middle of the screen.
    const platform::Vector2 newGame(270.0f, 480.0f - 170.0f);
    backend.mouseDown(newGame);
    driver.runFrame();
    backend.mouseUp(newGame);
    driver.runFrame();
    ASSERT_EQ(menu.currentMenu, MenuClass::MenuType::WINDOW_CLASS_SELECT);
    // One tap on the right arrow, for a class other than the first.
    const platform::Vector2 right(270.0f + 200.0f, 480.0f + 90.0f);
    backend.mouseDown(right);
    driver.runFrame();
    backend.mouseUp(right);
    for (int i = 0; i < 2; ++i) driver.runFrame();
    EXPECT_TRUE(backend.savePng((dir / "class_select.png").string()));

    GameEngine::ClearRegistry();
    MapEngine::Ptr_MapUnitGFXEngine = nullptr;
    scene.clear();
    platform::Scene::setCurrent(nullptr);
    platform::Assets::setRoot("");
}

}  // namespace
