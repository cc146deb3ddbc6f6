// Figures of one battle frame in the booted game with twelve units on the field: a move phase
// waiting for the player, a frame in which the event queue plays its head event, and the player
// aiming a spell, and a spell's screen tint over the field with the hexes outside its area fading
// dim. Measured without drawing (the scene step the shell runs) and with the software
// renderer drawing it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battlefield/CombatGridClass.h"
#include "battlefield/HexClass.h"
#include "battlefield/ScreenLayers.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<UnitClass> Member(const std::string& name) {
    auto u = std::make_shared<UnitClass>();
    u->Create(name, 2, 0);
    return u;
}

// Six allies against six enemies, set up and played on to the first move of an ally.
struct Battle {
    platform::HeadlessBackend backend{540, 960};
    platform::Scene scene;
    platform::FrameDriver driver{(Prepare(), backend), scene};

    static void Prepare() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        platform::Random::shared().seed(21);
    }

    Battle() {
        platform::Scene::setCurrent(&scene);
        BuildGameScene(scene);
        driver.runFrame();
        auto save = std::make_shared<SaveDataClass>();
        save->currentmap = 1;
        save->showbattletutorial = false;
        save->PlayerParty->alignment = PartyAlignment::ally;
        auto enemies = std::make_shared<PartyClass>();
        enemies->alignment = PartyAlignment::enemy;
        for (int i = 0; i < 6; ++i) {
            save->PlayerParty->members.push_back(Member("Ally" + std::to_string(i)));
            enemies->members.push_back(Member("Foe" + std::to_string(i)));
        }
        GameEngine::Ptr_MapEngine->SaveData = save;
        CombatEngine& c = combat();
        c.AddToCombatCue(enemies, UnitGFXDirection::up);
        c.DoWaitingCombat();
        for (int i = 0; i < 5000 && c.Status.Phase != CombatEngine::PHASE_PLAYERSETUNITS; ++i) scene.step(kFrame);
        c.OK_Btn();
        for (int i = 0; i < 20000; ++i) {
            const auto acting = c.GetCurrentMovingUnit();
            if (c.Status.Phase == CombatEngine::PHASE_MOVEUNIT && acting && c.IsPlayerControlled(*acting)) break;
            scene.step(kFrame);
        }
    }
    ~Battle() {
        GameEngine::ClearRegistry();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
        scene.clear();
        platform::Scene::setCurrent(nullptr);
    }
    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }

    // The event phase with a lens move that never arrives at the head of the queue.
    void PlayingAnEvent() {
        CombatEngine& c = combat();
        c.CombatEventHandler->ClearEvents();
        auto e = std::make_shared<CombatEventClass>();
        e->MoveHexLense({1000.0f, 1000.0f}, {0.0f, 0.0f}, 0, 0.001f);
        c.CombatEventHandler->AddEvent(e);
        c.SetPhase(CombatEngine::PHASE_EXECUTEEVENTS, -1);
    }
    // The acting ally aims a fire spell: its range shown on the grid, the tint over the field.
    bool Aiming() {
        CombatEngine& c = combat();
        const auto acting = c.GetCurrentMovingUnit();
        if (!acting) return false;
        UnitClass& body = *acting->Ptr_ShapeShift;
        body.IncreaseOrLearnSkill(SkillLUTClass::FIRE, 0);
        body.Skill(SkillLUTClass::FIRE)->SetFloor(400);
        auto fire = std::make_shared<SpellInfoClass>();
        fire->FromSpell(body.Skills[SkillLUTClass::FIRE], &body);
        c.PlayerCastSpell(fire);
        for (int i = 0; i < 6; ++i) driver.runFrame();
        return c.Status.Phase == CombatEngine::PHASE_SELECTCASTRANGE;
    }
    // A heal's tint over the field, at its full strength.
    bool Tinted() {
        CombatEngine& c = combat();
        auto* tint = c.Ptr_TintLayer ? c.Ptr_TintLayer->get<TintLayerClass>() : nullptr;
        if (tint == nullptr || c.Grid == nullptr) return false;
        tint->TintEnter(0.1f, ByteColor{10, 80, 50, 150});
        for (int i = 0; i < 10; ++i) driver.runFrame();
        return true;
    }
    // Every hex starts to fade dim, as a cast does to the hexes outside its area.
    void Dim() {
        CombatGridClass& grid = *combat().Grid;
        for (int y = 0; y < grid.Height; ++y) {
            for (int x = 0; x < grid.Width; ++x) {
                grid.HexAt(x, y).SetFlashColor({0, 0, 0, 0});
                grid.HexAt(x, y).ChangeColorTo({40, 30, 80, 175}, 0.5f);
            }
        }
    }
};

void BM_BattleFrameMovePhase(benchmark::State& state) {
    Battle b;
    if (b.combat().Status.Phase != CombatEngine::PHASE_MOVEUNIT) state.SkipWithError("no move phase reached");
    for (auto _ : state) b.scene.step(kFrame);
}
BENCHMARK(BM_BattleFrameMovePhase)->Unit(benchmark::kMicrosecond);

void BM_BattleFramePlayingAnEvent(benchmark::State& state) {
    Battle b;
    b.PlayingAnEvent();
    for (auto _ : state) b.scene.step(kFrame);
}
BENCHMARK(BM_BattleFramePlayingAnEvent)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameMovePhaseDrawn(benchmark::State& state) {
    Battle b;
    for (auto _ : state) b.driver.runFrame();
}
BENCHMARK(BM_BattleFrameMovePhaseDrawn)->Unit(benchmark::kMicrosecond);

void BM_BattleFramePlayingAnEventDrawn(benchmark::State& state) {
    Battle b;
    b.PlayingAnEvent();
    for (auto _ : state) b.driver.runFrame();
}
BENCHMARK(BM_BattleFramePlayingAnEventDrawn)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameAimingDrawn(benchmark::State& state) {
    Battle b;
    if (!b.Aiming()) state.SkipWithError("no aiming reached");
    for (auto _ : state) b.driver.runFrame();
}
BENCHMARK(BM_BattleFrameAimingDrawn)->Unit(benchmark::kMicrosecond);

// The frames of the fade, over and over: the hexes' colour changes every frame.
void BM_BattleFrameTintedFadingHexesDrawn(benchmark::State& state) {
    Battle b;
    if (!b.Tinted()) state.SkipWithError("no tint reached");
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) b.Dim();
        b.driver.runFrame();
    }
}
BENCHMARK(BM_BattleFrameTintedFadingHexesDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
