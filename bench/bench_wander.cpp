// Figures of the wandering parties: one overworld frame of the map's parties' minds on the
// lake, with the collision grid rebuilt first as the frame does, for 40 parties.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameTables.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/PartyCollisionGridClass.h"
#include "platform/Assets.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"

namespace {

// Times the overworld minds of many parties on one map, without booting the game. The set-up makes
// a MapEngine by hand, loads the map, places the parties and the player, and sizes the collision
// grid. Each iteration then refills the grid and runs the minds, and the parties go on from where
// the last iteration left them.
constexpr int kParties = 40;

void BM_WanderFrameOnTheLake(benchmark::State& state) {
    GameTables tables;
    auto engine = std::make_shared<MapEngine>();
    // The global is a plain pointer, so engine must outlive its use; it is nulled at the end.
    GameEngine::Ptr_MapEngine = engine.get();
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    engine->tilesizex = engine->tilesizey = 16;
    engine->SaveData->currentmap = 4;
    MapClass& lake = engine->SaveData->Maps[4];
    lake.LoadFromTMX(4);
    if (!lake.loaded()) {
        state.SkipWithError("the lake map was not found; build the assets first");
        return;
    }
    platform::Random::shared().seed(4);
    for (int i = 0; i < kParties; ++i) {
        auto p = std::make_shared<PartyClass>();
        p->Create(0, PartyClass::PartyType::enemy, 3, PartyAIClass::AIType::wander, 5.0f, PartyAlignment::enemy, 1, 1,
                  1, 1, 1, 1, 1);
        // Four rows of ten, 3 tiles apart, two near each end: party 13 stands at 11.5, 4.5 and
        // party 35 at 17.5, 28.5. The player starts between the two bands.
        p->mappos = DVec2(2.5 + (i % 10) * 3.0, (i < 20 ? 3.5 : 27.5) + (i / 10 % 2));
        lake.AddPartyToMap(p);
    }
    engine->SaveData->PlayerParty->mappos = DVec2(3.5, 16.5);
    PartyCollisionGridClass& grid = *engine->PartyCollisionGrid;
    grid.InitGrid(lake);
    for (auto _ : state) {
        // Old entries go first, then the player and the parties are entered where they now stand,
        // so the minds run against this frame's positions.
        grid.ClearGrid();
        engine->SaveData->PlayerParty->AddToCollisionGrid(lake);
        lake.AddUnitGroupsToCollisionGrid();
        lake.UpdateMapGroupsAI(1.0f / 60.0f);
    }
    platform::Assets::setRoot("");
    GameEngine::Ptr_MapEngine = nullptr;
}
BENCHMARK(BM_WanderFrameOnTheLake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
