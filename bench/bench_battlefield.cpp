// Figures of the battle grid: a reach fill over the game's 13 x 12 grid with units on it, laying a
// whole battlefield (tiles, obstacles and the pocket repair, one fill per free hex), and a path
// from one corner to the opposite one.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "shell/GameEngine.h"

namespace {

struct Field {
    platform::Scene scene;
    CombatEngine engine;
    CombatGridClass* grid = nullptr;

    Field() {
        platform::Log::setEcho(false);
        platform::Object& tmpl = scene.create("HexTemplate");
        tmpl.add<platform::SpriteRenderer>().sprite = platform::Sprite::whole(
            platform::Texture::fromPixels(28, 24, std::vector<platform::Color32>(28 * 24)), 20.0f);
        tmpl.setActive(false);
        platform::Object& gridObj = scene.create("Obj_Grid");
        grid = &gridObj.add<CombatGridClass>();
        grid->Init(tmpl, gridObj);
        GameEngine::Ptr_CombatEngine = &engine;
        // Twelve units, six a side, as in a full battle.
        for (int i = 0; i < 12; ++i) {
            auto u = std::make_shared<CombatUnitClass>();
            u->hex = Coords(i, i < 6 ? 1 : 10);
            u->alignment = i < 6 ? PartyAlignment::ally : PartyAlignment::enemy;
            engine.Units.push_back(u);
        }
    }
    ~Field() { GameEngine::ClearRegistry(); }
};

void BM_ReachFill(benchmark::State& state) {
    Field f;
    platform::Random::shared().seed(3);
    f.grid->SetBattleTerrainForMap(4);
    const int range = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto hexes = f.grid->FindHexesForRange(6, 5, range, true, true, PartyAlignment::ally, true, true, true);
        benchmark::DoNotOptimize(hexes.data());
    }
}
BENCHMARK(BM_ReachFill)->Arg(500)->Arg(13 * 12 * 100);

void BM_LayBattlefield(benchmark::State& state) {
    Field f;
    f.engine.Units.clear();
    platform::Random::shared().seed(5);
    for (auto _ : state) f.grid->SetBattleTerrainForMap(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LayBattlefield)->Arg(1)->Arg(4);

// On an open field, and on a battlefield with its obstacles, units blocking.
void BM_FindPathCornerToCorner(benchmark::State& state) {
    Field f;
    f.engine.Grid = f.grid;
    f.engine.Units.clear();
    if (state.range(0) != 0) {
        platform::Random::shared().seed(7);
        f.grid->SetBattleTerrainForMap(4);
        f.grid->ClearObjectsInArea({{0, 0}, {f.grid->Width - 1, f.grid->Height - 1}});
    }
    CombPathfindClass finder;
    finder.InitPathFindingNodes(f.grid->Width, f.grid->Height);
    for (auto _ : state) {
        int steps = finder.FindPath(0, 0, f.grid->Width - 1, f.grid->Height - 1, true, false, false, f.engine);
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_FindPathCornerToCorner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
