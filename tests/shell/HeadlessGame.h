#pragma once
// The whole game built and run headless through the frame driver, driven as a player drives it:
// taps on named buttons, held keys, drags, frames of a fixed time; and saved as pictures.
// With HF_FRAME_TIMES naming a file, every frame's wall time is added to it ("ms disk" a line,
// disk 1 for a frame that read or wrote a file), for the frame-time figures of scripts/bench.sh.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/ReferencePictures.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"

struct HeadlessGame {
    // A window of another size shows the canvas letterboxed.
    explicit HeadlessGame(int width = 540, int height = 960) : backend(width, height), driver((Prepare(), backend), scene) {
        platform::Scene::setCurrent(&scene);
        driver.setTiming(std::getenv("HF_FRAME_TIMES") != nullptr);
        BuildGameScene(scene);
    }
    ~HeadlessGame() {
        if (const char* file = std::getenv("HF_FRAME_TIMES")) {
            std::ofstream out(file, std::ios::app);
            for (const auto& f : driver.frameTimes()) out << f.ms << ' ' << (f.disk ? 1 : 0) << '\n';
        }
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
    // A tap on the middle of the first shown object of that name (under a root, if given); false
    // when none is shown.
    bool Press(std::string_view name, const platform::Object* under = nullptr) {
        const platform::Object* o = Shown(name, under);
        if (o == nullptr || o->get<platform::RectTransform>() == nullptr) return false;
        const platform::Vector2 p = o->get<platform::RectTransform>()->screenRect().center();
        backend.mouseDown(p);
        driver.runFrame();
        backend.mouseUp(p);
        driver.runFrame();
        return true;
    }
    const platform::Object* Shown(std::string_view name, const platform::Object* under = nullptr) const {
        if (under != nullptr) return ShownIn(*under, name);
        for (const auto& root : scene.roots()) {
            if (const platform::Object* o = ShownIn(*root, name)) return o;
        }
        return nullptr;
    }
    // A key held for some frames, then let go.
    void Hold(int sdlKey, int frames) {
        backend.key(sdlKey, true);
        Frames(frames);
        backend.key(sdlKey, false);
        Frames(1);
    }
    // A pointer pressed at one screen point, moved in steps to another and held there for some
    // frames, then lifted.
    void Drag(platform::Vector2 from, platform::Vector2 to, int holdFrames = 1, int steps = 4) {
        backend.mouseDown(from);
        driver.runFrame();
        for (int i = 1; i <= steps; ++i) {
            backend.mouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            driver.runFrame();
        }
        Frames(holdFrames);
        backend.mouseUp(to);
        driver.runFrame();
    }
    // Saved beside the build's assets, in "screenshots", and held against its reference picture.
    bool Save(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(HF_TEST_ASSET_DIR).parent_path() / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        if (!backend.savePng(path)) return false;
        const std::string differs = pictures::Compare(backend, name, path);
        if (!differs.empty()) std::cerr << differs << "\n";
        return differs.empty();
    }

    static const platform::Object* ShownIn(const platform::Object& o, std::string_view name) {
        if (!o.activeSelf()) return nullptr;
        if (o.name() == name) return &o;
        for (const auto& c : o.children()) {
            if (const platform::Object* found = ShownIn(*c, name)) return found;
        }
        return nullptr;
    }
    static void Prepare() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        // HF_TEST_AUDIO_DEVICE=1 opens the audio device, so sounds and music are decoded and mixed
        // as in the game (the memory benchmark asks for it); calls are recorded all the same.
        if (const char* device = std::getenv("HF_TEST_AUDIO_DEVICE"); device != nullptr && std::string_view(device) == "1")
            platform::Audio::shared().open();
    }

    platform::HeadlessBackend backend;
    platform::Scene scene;
    platform::FrameDriver driver;
};
