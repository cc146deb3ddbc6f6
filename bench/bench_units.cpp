// Making a unit of a class the way party templates do (create, equip, level), and refreshing its
// item bonuses, which battles and windows do often.
#include <benchmark/benchmark.h>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

struct Tables {
    SkillLUTClass skills;
    UnitClassLUTClass classes;
    Tables() {
        platform::Log::setEcho(false);  // Create logs a line per unit
        skills.Init();
        classes.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        GameEngine::Ptr_UnitTemplates = &classes;
    }
    ~Tables() { GameEngine::ClearRegistry(); }
};

void BM_MakeLevelledUnit(benchmark::State& state) {
    Tables t;
    short cowboy = t.classes.FindClass("Cowboy");
    for (auto _ : state) {
        UnitClass u;
        u.Create("Bench", cowboy, 7);
        t.classes.AutoEquipUnit(u, 1, 3, true, true);
        t.classes.AutoLevelUnit(u, static_cast<int>(state.range(0)), SaveDataClassDifficulty::normal);
        benchmark::DoNotOptimize(u.level);
    }
}
BENCHMARK(BM_MakeLevelledUnit)->Arg(1)->Arg(10);

void BM_RefreshStats(benchmark::State& state) {
    Tables t;
    UnitClass u;
    u.Create("Bench", t.classes.FindClass("Scout"), 7);
    t.classes.AutoEquipUnit(u, 3, 3, true, true);
    for (auto _ : state) {
        u.RefreshStats();
        benchmark::DoNotOptimize(u.SkillCurrent(SkillLUTClass::SPEED));
    }
}
BENCHMARK(BM_RefreshStats);

}  // namespace

BENCHMARK_MAIN();
