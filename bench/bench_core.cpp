// Figures of the engine core: one frame of a scene full of behaviours, and reading a map-sized
// JSON document.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Json.h"
#include "platform/Scene.h"
#include "platform/TextFormat.h"

namespace {

// The cheapest behaviour that still does something: one float addition per Update, so the figure
// of BM_SceneStep is mostly the scene's own cost of stepping its objects.
struct Counter : platform::Behaviour {
    float t = 0;
    void Update(float dt) override { t += dt; }
};

void BM_SceneStep(benchmark::State& state) {
    platform::Scene scene;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        platform::Object& o = scene.create("o" + std::to_string(i));
        o.add<Counter>();
        // Parented to the object made just before, so the step has to reach nested objects as well
        // as top-level ones. With n at 1000 the scene holds 2000 counters, which is why the item
        // count below multiplies by 2.
        scene.create("child", &o).add<Counter>();
    }
    for (auto _ : state) scene.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n * 2);
}
BENCHMARK(BM_SceneStep)->Arg(100)->Arg(1000)->Arg(10000);

// A map of three 100 x 100 tile layers and a few hundred objects.
std::string mapDocument() {
    std::string doc = R"({"width": 100, "height": 100, "tilewidth": 16, "tileheight": 16, "layers": [)";
    for (int layer = 0; layer < 3; ++layer) {
        doc += layer ? "," : "";
        doc += R"({"name": "Layer)" + std::to_string(layer) + R"(", "type": "tilelayer", "data": [)";
        // Tile numbers run from 0 to 399, and the layer number shifts them: layer 0 begins 0, 7,
        // 14 and layer 1 begins 1, 8, 15.
        for (int i = 0; i < 100 * 100; ++i) doc += (i ? "," : "") + std::to_string((i * 7 + layer) % 400);
        doc += "]}";
    }
    doc += R"(, {"name": "Info", "type": "objectgroup", "objects": [)";
    for (int i = 0; i < 300; ++i) {
        doc += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "name": "Chest", "x": 12.5, "y": 40,)" +
               R"( "properties": [{"name": "Dialog", "type": "int", "value": 3}]})";
    }
    return doc + "]}]}";
}

void BM_ParseMapJson(benchmark::State& state) {
    const std::string doc = mapDocument();
    for (auto _ : state) {
        auto parsed = platform::parseJson(doc);
        long sum = 0;
        for (const auto& layer : parsed.value->member("layers")->elements()) {
            // The Info layer has objects but no data member, so only the three tile layers add to
            // the sum, 30000 numbers in all. This walk is timed together with the parse.
            if (auto data = layer.member("data")) {
                for (const auto& v : data->elements()) sum += v.asInt().value_or(0);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(doc.size()));
}
BENCHMARK(BM_ParseMapJson)->Unit(benchmark::kMillisecond);

void BM_FormatFloat(benchmark::State& state) {
    float v = 0.09f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatFloat(v));
        benchmark::DoNotOptimize(platform::formatFixed(v * 1000.0f, "0.0"));
        // The value moves on each pass so that the same number is not formatted over and over:
        // 0.09 and 90 first, then about 0.091 and 91.
        v += 0.001f;
    }
}
BENCHMARK(BM_FormatFloat);

}  // namespace

BENCHMARK_MAIN();
