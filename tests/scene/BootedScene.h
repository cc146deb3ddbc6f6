/*
 * Each test gets its own scene, built and made current in SetUp. The first step fills GameEngine's
 * static registry, and tests then reach the shell through root, menu() or that registry. TearDown
 * undoes the process-wide settings so the next test starts from nothing.
 */
#pragma once
// A fixture that builds the whole game scene headless and runs start-up (the first frame).
#include <gtest/gtest.h>

#include <string>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

class BootedScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        platform::Scene::setCurrent(&scene);
        root = &BuildGameScene(scene);
        if (bootOnSetUp) scene.step(kFrame);
    }

    void TearDown() override {
        // The registry is static and outlives the fixture, so it is emptied before the objects it
        // points to go.
        GameEngine::ClearRegistry();
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
    }

    MenuClass& menu() { return *root->Obj_MenuControl->get<MenuClass>(); }
    // One frame with the key pressed (and a Shift key held, when asked).
    void PressKey(SDL_Keycode key, bool shift = false) {
        auto& in = platform::Input::shared();
        in.beginFrame();
        if (shift) in.keyDown(SDLK_LSHIFT);
        // Shift goes down before the key and comes up after it, so the step sees both held.
        in.keyDown(key);
        scene.step(kFrame);
        in.keyUp(key);
        if (shift) in.keyUp(SDLK_LSHIFT);
        in.endFrame();
    }
    platform::Object& find(const std::string& name) {
        platform::Object* o = scene.find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    platform::Log::Capture log;
    platform::Scene scene;
    GameEngine* root = nullptr;
    // Read once in SetUp, so a derived fixture must clear it in its constructor.
    bool bootOnSetUp = true;
};
