// Saving and loading a game in its slot format (header and state), a new game's and a played
// one's: the stream each way, and the whole save with its file write. Both run inside one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTables.h"
#include "model/SaveDataClass.h"
#include "platform/Files.h"
#include "windows/PlayedState.h"
#include "windows/SaveFile.h"

namespace {

std::shared_ptr<SaveDataClass> Game(bool playedGame) { return playedGame ? played::Make() : played::MakeNew(); }

SaveHeader Header() {
    SaveHeader h;
    h.version = 100;
    h.name = "Bench";
    h.time = "12/27/2026 05:00:00 PM";
    return h;
}

void BM_SaveSlotWrite(benchmark::State& state) {
    GameTables t;
    auto game = Game(state.range(0) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = SaveFile::Write(Header(), *game);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveSlotWrite)->Arg(0)->Arg(1)->ArgName("played")->Unit(benchmark::kMillisecond);

void BM_SaveSlotRead(benchmark::State& state) {
    GameTables t;
    const auto file = SaveFile::Write(Header(), *Game(state.range(0) != 0));
    for (auto _ : state) {
        std::string error;
        auto loaded = SaveFile::Read(file, error);
        if (!loaded) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_SaveSlotRead)->Arg(0)->Arg(1)->ArgName("played")->Unit(benchmark::kMillisecond);

// The whole save: stream, temporary file, sync and rename over the slot.
void BM_SaveSlotToDisk(benchmark::State& state) {
    GameTables t;
    auto game = Game(true);
    const auto dir = std::filesystem::temp_directory_path() / "hf_bench_save_slot";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ZKSave1.sav").string();
    for (auto _ : state) {
        auto r = platform::Files::atomicReplace(path, SaveFile::Write(Header(), *game));
        if (!r) state.SkipWithError(r.error.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveSlotToDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
