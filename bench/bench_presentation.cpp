// Figures of the battle presentation: one battle frame of twelve animated unit graphics (fade,
// hold and walk steps), and a rising text made, run through its second and removed.
#include <benchmark/benchmark.h>

#include <vector>

#include "battlefield/FloatingText.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"

namespace {

// Times battle graphics in the game scene, built without a window. Both benchmarks hold a Booted
// for their whole run: it builds the scene, makes it current and steps it once, and its destructor
// takes the shared pointers down again so that the next benchmark can boot afresh. One then
// updates unit graphics directly, the other steps the whole scene.
constexpr float kFrame = 1.0f / 60.0f;

struct Booted {
    platform::Scene scene;
    Booted() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        platform::Scene::setCurrent(&scene);
        BuildGameScene(scene);
        scene.step(kFrame);
    }
    // The static pointers would outlive the scene's objects, so they are reset before the scene is
    // cleared, and the scene stays current until it is empty.
    ~Booted() {
        GameEngine::ClearRegistry();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
        scene.clear();
        platform::Scene::setCurrent(nullptr);
    }
};

void BM_TwelveUnitGraphicsOneBattleFrame(benchmark::State& state) {
    Booted booted;
    std::vector<UnitGFXClass*> units;
    for (int i = 0; i < 12; ++i) {
        UnitGFXClass& g = MapEngine::Ptr_MapUnitGFXEngine->AddUnitGFXToEngine(i);
        // Odd numbers walk and even ones shoot, six of each.
        g.SetAnimation(i % 2 ? UnitGFXClass::Action::walking : UnitGFXClass::Action::attack_bow, 0.0f,
                       UnitGFXClass::Direction::left);
        g.FadeIn(1000.0f);
        units.push_back(&g);
    }
    for (auto _ : state) {
        // Calling the units directly keeps the rest of the scene out of the figure.
        for (UnitGFXClass* g : units) g->UpdateCombat(kFrame);
    }
}
BENCHMARK(BM_TwelveUnitGraphicsOneBattleFrame);

void BM_RisingTextWholeLife(benchmark::State& state) {
    Booted booted;
    const platform::Object& holder = *GameEngine::Ptr_CombatEngine->Ptr_UnitTextObj;
    for (auto _ : state) {
        platform::Object& copy = GameEngine::MakeCopyOfObj(holder);
        copy.get<SpriteTextClass>()->DisplayRisingText(0.0f, "-27", "Effects", 400, 0.2f, ByteColor(255, 60, 60, 255),
                                                       platform::Vector2(0.0f, 0.01f));
        // 62 frames are about 1.03 s, just past the text's second, so copies do not pile up from
        // one iteration to the next.
        for (int i = 0; i < 62; ++i) booted.scene.step(kFrame);
    }
}
BENCHMARK(BM_RisingTextWholeLife);

}  // namespace

BENCHMARK_MAIN();
