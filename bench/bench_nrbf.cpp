// Writing and reading a graph the size of a new game's state: 20,000 small objects held in
// 150-element arrays.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf/Nrbf.h"

namespace {

// Times the NRBF writer and reader on a State built in memory. The three structs each carry an
// nrbfName and pass their members, each under a name, to whatever visitor nrbfMembers is given.
// makeState links them through shared pointers, from State to units to skills. The write benchmark
// turns that graph into bytes again and again; the read benchmark makes the bytes once, before its
// loop, and rebuilds a State from them.
struct Skill {
    static constexpr const char* nrbfName = "SkillClass";
    std::uint8_t placed = 0, AI = 1, order = 0, type = 0;
    std::int16_t floor = 0, damage = 0, plus = 0, levelup = 0, rng_low = 30, rng_high = 70, boredom = 0,
                 experience = 0;
    template <class V>
    void nrbfMembers(V& v) {
        v("placed", placed); v("AI", AI); v("order", order); v("type", type);
        v("floor", floor); v("damage", damage); v("plus", plus); v("levelup", levelup);
        v("rng_low", rng_low); v("rng_high", rng_high); v("boredom", boredom); v("experience", experience);
    }
};

struct Unit {
    static constexpr const char* nrbfName = "UnitClass";
    std::int32_t UnitID = 0;
    std::string name;
    // The slots start null; makeState puts a separate object in all 150, so the graph has no empty
    // or shared skill.
    std::array<std::shared_ptr<Skill>, 150> Skills{};
    template <class V>
    void nrbfMembers(V& v) {
        v("UnitID", UnitID);
        v("name", name);
        v("Skills", Skills);
    }
};

struct State {
    static constexpr const char* nrbfName = "SaveDataClass";
    std::vector<std::shared_ptr<Unit>> units;
    template <class V>
    void nrbfMembers(V& v) { v("units", units); }
};

constexpr int kUnits = 134;  // 134 x 150 = 20,100 skill records

State makeState() {
    State s;
    for (int u = 0; u < kUnits; ++u) {
        auto unit = std::make_shared<Unit>();
        unit->UnitID = u;
        unit->name = "Unit " + std::to_string(u);
        for (int k = 0; k < 150; ++k) {
            auto sk = std::make_shared<Skill>();
            sk->type = static_cast<std::uint8_t>(k);
            // The largest sum is 133 + 149 = 282, which fits 16 bits; type stops at 149 and fits
            // its byte.
            sk->floor = static_cast<std::int16_t>(u + k);
            unit->Skills[static_cast<std::size_t>(k)] = sk;
        }
        s.units.push_back(unit);
    }
    return s;
}

void BM_WriteGameSizedGraph(benchmark::State& st) {
    State s = makeState();
    std::vector<std::uint8_t> out;
    for (auto _ : st) {
        // Clearing keeps the vector's capacity, so its memory is not given back between runs.
        out.clear();
        platform::nrbf::write(s, out);
        benchmark::DoNotOptimize(out.data());
    }
    st.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_WriteGameSizedGraph)->Unit(benchmark::kMillisecond);

void BM_ReadGameSizedGraph(benchmark::State& st) {
    auto bytes = platform::nrbf::write(makeState());
    for (auto _ : st) {
        // The result goes out of scope inside the loop, so freeing the graph just read is timed
        // too.
        auto r = platform::nrbf::read<State>(bytes);
        if (!r.ok()) st.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.value.get());
    }
}
BENCHMARK(BM_ReadGameSizedGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
