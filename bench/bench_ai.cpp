// The combat AI's decision on fixed battles: a caster holding area spells deciding in a 5-against-5
// battle, and in a full field of 19 against 19. Each reports its candidate count and, timed apart,
// the cost of the decision's stages: figures, listing, simulations and the log. The log goes to a
// file, as in play. Last, a whole AI-against-AI battle of the test harness, booted scene and all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "combat/AIFields.h"
#include "combat/AIHarness.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

struct Battle {
    platform::Scene scene;
    SkillLUTClass skills;
    UnitClassLUTClass classes;
    CombatEngine engine;
    CombatAIClass ai;
    CombatGridClass* grid = nullptr;
    std::shared_ptr<PartyClass> party = std::make_shared<PartyClass>();

    Battle(int perside, int spellpower) {
        platform::Log::setEcho(false);
        platform::Log::setFile("bench_ai.log");
        skills.Init();
        classes.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        GameEngine::Ptr_UnitTemplates = &classes;
        platform::Random::shared().seed(11);
        platform::Scene::setCurrent(&scene);
        platform::Object& tmpl = scene.create("HexTemplate");
        tmpl.add<platform::SpriteRenderer>().sprite = platform::Sprite::whole(
            platform::Texture::fromPixels(28, 24, std::vector<platform::Color32>(28 * 24)), 20.0f);
        tmpl.setActive(false);
        platform::Object& gridObj = scene.create("Obj_Grid");
        grid = &gridObj.add<CombatGridClass>();
        grid->Init(tmpl, gridObj);
        engine.Grid = grid;
        engine.Pathfind->InitPathFindingNodes(grid->Width, grid->Height);
        engine.CombatEventHandler->Init();
        GameEngine::Ptr_CombatEngine = &engine;
        ai.Init(&engine);
        aifields::Field field{engine, *grid, party};
        aifields::Lines(field, perside, spellpower);
    }
    ~Battle() {
        platform::Log::setFile("");
        GameEngine::ClearRegistry();
        platform::Scene::setCurrent(nullptr);
    }
};

template <class F>
double Millis(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Decide(benchmark::State& state, int perside, int spellpower) {
    Battle b(perside, spellpower);
    const auto unit = b.engine.Units[0];
    for (auto _ : state) {
        CombatMoveClass m = b.ai.GetBestMove(0, unit);
        benchmark::DoNotOptimize(m.rating);
    }
    // The decision's stages timed apart, once, on the same field.
    b.ai.MoveList.clear();
    b.ai.UnitTargets.clear();
    double figures = Millis([&] { b.ai.JudgeField(*unit); });
    double listing = Millis([&] {
        b.ai.ListCandidates(unit);
        b.ai.MarkUselessFills(unit->hex);
    });
    double simulations = Millis([&] { b.ai.SimulateCandidates(0, *unit); });
    double log = Millis([&] { b.ai.PrintList(b.ai.MoveList, *unit); });
    state.counters["candidates"] = static_cast<double>(b.ai.MoveList.size());
    state.counters["figures_ms"] = figures;
    state.counters["listing_ms"] = listing;
    state.counters["simulations_ms"] = simulations;
    state.counters["log_ms"] = log;
}

void BM_GetBestMoveTypical(benchmark::State& state) { Decide(state, 5, 300); }
BENCHMARK(BM_GetBestMoveTypical)->Unit(benchmark::kMillisecond);

void BM_GetBestMoveWorst(benchmark::State& state) { Decide(state, 19, 14000); }
BENCHMARK(BM_GetBestMoveWorst)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worst decision's caster on fields of every size, half the units a side: how a decision
// grows with the units on the field.
void BM_GetBestMoveFieldSize(benchmark::State& state) { Decide(state, static_cast<int>(state.range(0)) / 2, 14000); }
BENCHMARK(BM_GetBestMoveFieldSize)->Unit(benchmark::kMillisecond)->ArgName("units")->Arg(2)->Arg(4)->Arg(8)->Arg(12)
    ->Arg(16)->Arg(20)->Arg(38);

}  // namespace

BENCHMARK_MAIN();

// One seed's battle from the start to its result, with the harness's checks off; the scene's
// boot is outside the timing.
void BM_HarnessBattle(benchmark::State& state) {
    constexpr std::uint32_t kSeed = 3;
    int turns = 0;
    double decisions_ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Log::setFile("bench_ai.log");
        {
            AIHarness harness(kSeed);
            harness.checks = false;
            std::chrono::steady_clock::time_point t0;
            harness.beforeDecision = [&](int) { t0 = std::chrono::steady_clock::now(); };
            harness.afterDecision = [&](int, const CombatMoveClass&) {
                decisions_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            };
            state.ResumeTiming();
            const AIHarness::Result r = harness.Run();
            state.PauseTiming();
            turns = r.turns;
            if (!r.ended) state.SkipWithError("the battle found no result");
        }
        platform::Log::setFile("");
        state.ResumeTiming();
    }
    state.counters["turns"] = turns;
    state.counters["decisions_ms"] = decisions_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HarnessBattle)->Unit(benchmark::kMillisecond);
