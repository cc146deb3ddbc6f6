// Saving and loading a game in its slot format (header and state): the stream each way for a new
// game, a small played one and the slot the whole-game playthrough saves; and the slot window's
// own save and load of that slot with the file, the save once where a sync costs nothing (the
// save before its sync) and once on the disk. All of it runs inside one frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTables.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Files.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/PlayedState.h"
#include "windows/SaveFile.h"
#include "windows/SaveWindowClass.h"

namespace {

enum class Game { New, Played, Playthrough };

// The slot the playthrough saved (288,092 bytes), kept as a file.
const std::string kPlaythroughSlot = std::string(HF_SOURCE_DIR) + "/tests/fixtures/slots/playthrough.sav";

SaveHeader Header() {
    SaveHeader h;
    h.version = 100;
    h.name = "Bench";
    h.time = "12/27/2026 05:00:00 PM";
    return h;
}

std::shared_ptr<SaveDataClass> PlaythroughState() {
    auto file = platform::Files::readFile(kPlaythroughSlot);
    if (!file) return nullptr;
    std::string error;
    return SaveFile::Read(*file, error);
}

std::shared_ptr<SaveDataClass> Make(Game g) {
    switch (g) {
        case Game::New: return played::MakeNew();
        case Game::Played: return played::Make();
        case Game::Playthrough: return PlaythroughState();
    }
    return nullptr;
}

void BM_SaveSlotWrite(benchmark::State& state, Game g) {
    GameTables t;
    auto game = Make(g);
    if (!game) return state.SkipWithError("no game state");
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto file = SaveFile::Write(Header(), *game);
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_SaveSlotWrite, new, Game::New)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveSlotWrite, played, Game::Played)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveSlotWrite, playthrough, Game::Playthrough)->Unit(benchmark::kMillisecond);

void BM_SaveSlotRead(benchmark::State& state, Game g) {
    GameTables t;
    auto game = Make(g);
    if (!game) return state.SkipWithError("no game state");
    const auto file = SaveFile::Write(Header(), *game);
    for (auto _ : state) {
        std::string error;
        auto loaded = SaveFile::Read(file, error);
        if (!loaded) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK_CAPTURE(BM_SaveSlotRead, new, Game::New)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveSlotRead, played, Game::Played)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveSlotRead, playthrough, Game::Playthrough)->Unit(benchmark::kMillisecond);

// The booted game holding the playthrough's state, in a working folder of its own (the desktop
// keeps the slots in "Saves" there).
struct SlotWindowGame {
    HeadlessGame game;
    std::filesystem::path folder;
    std::filesystem::path previous = std::filesystem::current_path();

    explicit SlotWindowGame(const std::filesystem::path& under) {
        folder = under / ("hf_bench_save_window_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        game.Frames(1);  // start-up
        GameEngine::Ptr_MapEngine->SaveData = PlaythroughState();
        std::filesystem::current_path(folder);
    }
    ~SlotWindowGame() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    SaveWindowClass& window() { return *GameEngine::Ptr_MenuControl->Window_Saves->get<SaveWindowClass>(); }
    bool ok() const { return GameEngine::Ptr_MapEngine->SaveData != nullptr; }
};

// The window's save of the slot: header, stream, temporary file, sync and rename. In a folder in
// memory the syncs cost nothing, which leaves the save with its file written but before its sync;
// on the disk they are counted too.
void BM_SaveWindowSave(benchmark::State& state, bool onDisk) {
    const std::filesystem::path memory = "/dev/shm";
    if (!onDisk && !std::filesystem::is_directory(memory)) return state.SkipWithError("no folder in memory");
    SlotWindowGame g(onDisk ? std::filesystem::temp_directory_path() : memory);
    if (!g.ok()) return state.SkipWithError("no game state");
    for (auto _ : state) {
        if (!g.window().SaveGame(0)) state.SkipWithError(g.window().ErrorMessage.c_str());
    }
}
BENCHMARK_CAPTURE(BM_SaveWindowSave, memory, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWindowSave, disk, true)->Unit(benchmark::kMillisecond);

// The window's load of the slot: the file read, the stream read and checked, the state swapped in.
void BM_SaveWindowLoad(benchmark::State& state) {
    SlotWindowGame g(std::filesystem::temp_directory_path());
    if (!g.ok() || !g.window().SaveGame(0)) return state.SkipWithError("no slot saved");
    g.window().LoadSaveNames();
    for (auto _ : state) {
        if (!g.window().LoadGame(0)) state.SkipWithError(g.window().ErrorMessage.c_str());
    }
}
BENCHMARK(BM_SaveWindowLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
