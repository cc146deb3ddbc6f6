// Figures of a new game: making the game state with its shops, writing and reading it in the save
// format, and filling a roaming party from a template.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameTables.h"
#include "model/SaveDataClass.h"
#include "platform/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

struct Tables : GameTables {
    std::shared_ptr<SaveDataClass> NewGame() {
        auto s = std::make_shared<SaveDataClass>();
        s->Init("Wes", SaveDataClass::Difficulty::easy, classes.FindClass("Cowboy"), false);
        return s;
    }
};

void BM_NewGame(benchmark::State& state) {
    Tables t;
    for (auto _ : state) {
        auto s = t.NewGame();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_NewGame);

void BM_WriteNewGame(benchmark::State& state) {
    Tables t;
    const auto s = t.NewGame();
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = platform::nrbf::write(*s);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteNewGame);

void BM_ReadNewGame(benchmark::State& state) {
    Tables t;
    const std::vector<std::uint8_t> bytes = platform::nrbf::write(*t.NewGame());
    for (auto _ : state) {
        auto back = platform::nrbf::read<SaveDataClass>(bytes);
        if (!back.ok()) state.SkipWithError(back.error.c_str());
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadNewGame);

// A roaming party of five level-5 units from the mixed template.
void BM_FillParty(benchmark::State& state) {
    Tables t;
    for (auto _ : state) {
        std::vector<std::shared_ptr<UnitClass>> members;
        t.parties.FillParty(1, 5, 5, 5, 5, 2, 3, 0, members);
        benchmark::DoNotOptimize(members);
    }
}
BENCHMARK(BM_FillParty);

}  // namespace

BENCHMARK_MAIN();
