#pragma once
// The whole game built and run headless through the frame driver, for pictures and taps.
#include <filesystem>
#include <string>

#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"

struct HeadlessGame {
    HeadlessGame() : driver((Prepare(), backend), scene) {
        platform::Scene::setCurrent(&scene);
        BuildGameScene(scene);
    }
    ~HeadlessGame() {
        GameEngine::ClearRegistry();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) driver.runFrame();
    }
    // A tap at a reference-canvas point (from the middle of the screen, y up).
    void Tap(platform::Vector2 canvas) {
        const platform::Vector2 screen(270.0f + canvas.x, 480.0f + canvas.y);
        backend.mouseDown(screen);
        driver.runFrame();
        backend.mouseUp(screen);
        driver.runFrame();
    }
    // Saved beside the build's assets, in "screenshots".
    bool Save(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(HF_TEST_ASSET_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        return backend.savePng((dir / name).string());
    }

    static void Prepare() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
    }

    platform::HeadlessBackend backend{540, 960};
    platform::Scene scene;
    platform::FrameDriver driver;
};
