// Start-up to the main menu: building the whole scene and running the start-up step headless,
// without an audio device (clips found, not decoded) and with one (the 58 sounds and the menu
// track decoded); and one frame of the main menu afterwards.
#include <benchmark/benchmark.h>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"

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

}  // namespace
BENCHMARK_MAIN();
