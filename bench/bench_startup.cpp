// Start-up to the main menu: building the whole scene and running the start-up step headless,
// without an audio device and with one (sounds are decoded after the first frame, the menu's track
// streams); one frame of the main menu afterwards; and what a frame pays that plays a sound before
// the background loader got to it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"

namespace {

void Quiet() {
    platform::Log::setEcho(false);
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    platform::Audio::shared().setRecording(true);
}

void BM_StartupToMainMenu(benchmark::State& state) {
    Quiet();
    const bool decode = state.range(0) != 0;
    if (decode) {
        platform::Audio::shared().setRecording(false);
        if (!platform::Audio::shared().open()) {
            state.SkipWithError("no audio device (set SDL_AUDIODRIVER=dummy)");
            return;
        }
    }
    for (auto _ : state) {
        platform::Scene scene;
        platform::Scene::setCurrent(&scene);
        BuildGameScene(scene);
        scene.step(1.0f / 60.0f);
        benchmark::DoNotOptimize(GameEngine::Ptr_MenuControl);
        GameEngine::ClearRegistry();
        scene.clear();
        platform::Scene::setCurrent(nullptr);
    }
    if (decode) {
        platform::Audio::shared().close();
        platform::Audio::shared().setRecording(true);
    }
}
BENCHMARK(BM_StartupToMainMenu)->ArgName("decode")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Quiet();
    platform::Scene scene;
    platform::Scene::setCurrent(&scene);
    BuildGameScene(scene);
    scene.step(1.0f / 60.0f);
    for (auto _ : state) scene.step(1.0f / 60.0f);
    GameEngine::ClearRegistry();
    scene.clear();
    platform::Scene::setCurrent(nullptr);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

// Each of the 58 sounds played once before it was decoded: decoded there and then, so the frame
// that plays it is longer by that much (mean_ms over the sounds, max_ms the slowest).
void BM_FirstPlayOfASoundNotYetDecoded(benchmark::State& state) {
    Quiet();
    platform::Audio::shared().setRecording(false);
    if (!platform::Audio::shared().open()) {
        state.SkipWithError("no audio device (set SDL_AUDIODRIVER=dummy)");
        return;
    }
    double slowest = 0.0, total = 0.0;
    std::int64_t plays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Scene scene;
        std::vector<platform::AudioSource*> players;
        for (const char* name : SoundClass::NAMES) {
            auto& p = scene.create(name).add<platform::AudioSource>();
            p.clip = platform::AudioClip::load(std::string("Sound/") + name);
            players.push_back(&p);
        }
        state.ResumeTiming();
        for (platform::AudioSource* p : players) {
            const auto start = std::chrono::steady_clock::now();
            p->play();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, ms);
            total += ms;
            ++plays;
        }
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
    }
    state.counters["mean_ms"] = plays > 0 ? total / static_cast<double>(plays) : 0.0;
    state.counters["max_ms"] = slowest;
    platform::Audio::shared().close();
    platform::Audio::shared().setRecording(true);
}
BENCHMARK(BM_FirstPlayOfASoundNotYetDecoded)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
