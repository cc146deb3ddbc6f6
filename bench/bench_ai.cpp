// The combat AI's decision on fixed battles: a caster holding area spells deciding in a 5-against-5
// battle, and in a full field of 19 against 19. Each reports its candidate count and, timed apart,
// the cost of the decision's stages: figures, listing, simulations and the log. The log goes to a
// file, as in play. Last, a whole AI-against-AI battle of the test harness, booted scene and all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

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

using S = SkillLUTClass;

std::shared_ptr<UnitClass> MakeBody(int level) {
    auto u = std::make_shared<UnitClass>();
    for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
        auto s = std::make_shared<SkillClass>();
        s->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
        u->Skills[static_cast<std::size_t>(i)] = s;
    }
    u->name = "Bench";
    u->level = static_cast<std::int16_t>(level);
    u->SetFlag(UnitClass::FLAG_IS_ALIVE);
    u->Effects->Init();
    for (auto [skill, value] : {std::pair{S::HEALTH, 1000}, {S::ENERGY, 2000}, {S::MOBILITY, 300},
                                {S::STRENGTH, 100}, {S::AGILITY, 100}, {S::DEFENSE, 100}}) {
        u->IncreaseOrLearnSkill(skill, 0);
        u->Skill(skill)->SetFloor(static_cast<std::int16_t>(value));
    }
    return u;
}

struct Battle {
    platform::Scene scene;
    SkillLUTClass skills;
    UnitClassLUTClass classes;
    CombatEngine engine;
    CombatAIClass ai;
    CombatGridClass* grid = nullptr;
    std::shared_ptr<PartyClass> party = std::make_shared<PartyClass>();

    // perside units a side in rows from the top and bottom edges; the decider is unit 0, a caster
    // whose spells reach the given range and area.
    Battle(int perside, int spellrange) {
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
        // Typical: two loose lines four rows apart, a hex between neighbours. Full: every hex of
        // the top and bottom three rows but one held.
        const bool full = perside > 10;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < perside; ++i) {
                auto u = std::make_shared<CombatUnitClass>();
                u->Create(false, MakeBody(3), side == 0 ? PartyAlignment::enemy : PartyAlignment::ally, nullptr,
                          nullptr, party);
                const int x = full ? (i + 3) % grid->Width : 2 + 2 * i;
                const int row = full ? (i + 3) / grid->Width : 0;
                const int y = full ? (side == 0 ? row : grid->Height - 1 - row) : (side == 0 ? 3 : 7);
                u->SetOnHex(x, y, *grid);
                engine.Units.push_back(u);
            }
        }
        UnitClass& caster = *engine.Units[0]->Ptr_ShapeShift;
        for (int spell : {S::FIRE, S::ICE, S::LIGHTNING}) {
            caster.IncreaseOrLearnSkill(spell, 0);
            caster.Skill(spell)->SetFloor(static_cast<std::int16_t>(spellrange));
        }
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
    // The stages timed apart, once, on the same field.
    double figures = Millis([&] {
        for (const auto& u : b.engine.Units) {
            CombatAIClass::GetPhysicalDefense(*u, b.engine.Units);
            CombatAIClass::GetMagicalDefense(u, b.engine.Units);
            CombatAIClass::GetPhysicalDamage(*u, b.engine.Units);
            CombatAIClass::GetMagicalDamage(u, b.engine.Units);
        }
    });
    b.ai.MoveList.clear();
    double listing = Millis([&] { b.ai.ListCandidates(unit); });
    double simulations = Millis([&] {
        for (CombatMoveClass& m : b.ai.MoveList) b.ai.ExecuteMove(true, m, 0);
    });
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
