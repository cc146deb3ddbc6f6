#pragma once
// The whole game scene booted on the headless backend, drawn frame by frame like the real loop,
// for tests that look at pixels or tap the screen.
#include <memory>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"

struct HeadlessGame {
    HeadlessGame() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        platform::Scene::setCurrent(&scene);
        driver = std::make_unique<platform::FrameDriver>(backend, scene);
        BuildGameScene(scene);
        driver->runFrame();  // start-up
    }
    ~HeadlessGame() {
        GameEngine::ClearRegistry();
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    platform::HeadlessBackend backend{540, 960};
    platform::Scene scene;
    std::unique_ptr<platform::FrameDriver> driver;
};
