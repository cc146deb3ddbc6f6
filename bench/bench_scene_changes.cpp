// The longest frame of a battle start and of a map change in the booted game, drawn by the
// software renderer: the frame the battle is built in (a party met on the town map) and the frame
// the next map is loaded in (the town and the lake in turn, through the queue's covers). The first
// of each is left out: every later one is what a player meets again and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "combat/CombatEngine.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs frames until `done` holds (at most `limit`); the longest frame in seconds.
template <class F>
double LongestFrameUntil(HeadlessGame& game, F done, int limit = 2000) {
    double longest = 0.0;
    for (int i = 0; i < limit && !done(); ++i) {
        const auto t0 = Clock::now();
        game.driver.runFrame();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return longest;
}

struct Game {
    HeadlessGame game;
    Game() {
        game.Frames(1);
        engine().NewGame("Wes", "Cowboy", false);
        game.Frames(40);
    }
    MapEngine& engine() { return *GameEngine::Ptr_MapEngine; }
    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    bool OnTheMap() { return menu().currentMenu == MenuClass::MenuType::WINDOW_MAP && engine().EventEngine.CountEvents() == 0; }
};

void BM_BattleStartFrame(benchmark::State& state) {
    Game g;
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    auto meet = [&] {
        auto foes = std::make_shared<PartyClass>();
        foes->alignment = PartyAlignment::enemy;
        for (int i = 0; i < 3; ++i) {
            auto u = std::make_shared<UnitClass>();
            u->Create("Turkey", 8, i + 1);
            foes->members.push_back(u);
        }
        combat.AddToCombatCue(foes, UnitGFXDirection::up);
        const double t = LongestFrameUntil(g.game, [&] { return combat.Status.Phase != 0; });
        combat.ReturnToMap();
        LongestFrameUntil(g.game, [&] { return g.OnTheMap(); });
        return t;
    };
    meet();
    for (auto _ : state) state.SetIterationTime(meet());
    state.SetLabel("three foes, 540x960 software renderer");
}
BENCHMARK(BM_BattleStartFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MapChangeFrame(benchmark::State& state) {
    Game g;
    SaveDataClass& save = *g.engine().SaveData;
    // The arrival point of a map: where an exit on another map leads.
    auto arrival = [&](int m) {
        for (int k = 1; k <= 4; ++k) {
            for (const auto& info : save.Maps[static_cast<std::size_t>(k)].infolayer) {
                if (info->type == MapClass::InfoType::newmap && info->index == m) return DVec2(info->mapx, info->mapy);
            }
        }
        return DVec2(-1, -1);
    };
    int to = MapEngine::LAKE_MAP;
    auto change = [&] {
        g.engine().EventEngine.LoadMapEvent(to, true, true, arrival(to), true);
        const double t = LongestFrameUntil(g.game, [&] { return save.currentmap == to && g.OnTheMap(); });
        to = to == MapEngine::LAKE_MAP ? MapEngine::FIRST_MAP : MapEngine::LAKE_MAP;
        return t;
    };
    change();
    for (auto _ : state) state.SetIterationTime(change());
    state.SetLabel("the town and the lake in turn, 540x960 software renderer");
}
BENCHMARK(BM_MapChangeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
