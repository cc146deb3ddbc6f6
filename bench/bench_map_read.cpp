// Figures of a map change: reading a 64 x 64 map of six layers, 40 info objects and 10 parties
// (members made from their templates) with its tileset, and the tileset read alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameTables.h"
#include "model/MapClass.h"
#include "overworld/MapEngine.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "shell/GameEngine.h"

namespace {

constexpr int kSide = 64;
// Also bounds the tile numbers in Layer, so a change here keeps the tileset and the map
// consistent.
constexpr int kTiles = 256;

std::string TilesetText() {
    std::string s = R"({"image":"Sheet.png","tilecount":)" + std::to_string(kTiles) +
                    R"(,"tilewidth":20,"tileheight":20,"tiles":[)";
    // Tile 0 gets no entry of its own, so entries run from 1 to 255. Pass cycles through 0 to 3
    // and Water through 0 to 2; tile 6, for example, has Pass 2 and Water 0.
    for (int id = 1; id < kTiles; ++id) {
        if (id > 1) s += ",";
        s += R"({"id":)" + std::to_string(id) + R"(,"properties":[{"name":"Pass","type":"int","value":)" +
             std::to_string(id % 4) + R"(},{"name":"Water","type":"int","value":)" + std::to_string(id % 3) + "}]";
        // Fifteen tiles, 16 to 240 in steps of 16, alternate with their right-hand neighbour. The
        // highest frame is tile 241, still inside the set.
        if (id % 16 == 0)
            s += R"(,"animation":[{"tileid":)" + std::to_string(id) + R"(,"duration":200},{"tileid":)" +
                 std::to_string(id + 1) + R"(,"duration":200}])";
        s += "}";
    }
    return s + "]}";
}

std::string Layer(const char* name, int salt) {
    std::string s = R"({"name":")" + std::string(name) + R"(","type":"tilelayer","width":)" +
                    std::to_string(kSide) + R"(,"height":)" + std::to_string(kSide) +
                    R"(,"properties":[{"name":"SpeedX","type":"float","value":0.5}],"data":[)";
    for (int i = 0; i < kSide * kSide; ++i) {
        if (i > 0) s += ",";
        // The numbers run from 0 to 256. With a firstgid of 1, 0 is an empty cell and 256 is tile
        // 255, the last of the set. The salt shifts the pattern between layers: cell 37 is 259 %
        // 257 = 2 with salt 0 and 3 with salt 1.
        s += std::to_string((i * 7 + salt) % (kTiles + 1));
    }
    return s + "]}";
}

std::string MapText() {
    std::string s = R"({"tilesets":[{"firstgid":1,"source":"Sheet.json"}],"properties":[)"
                    R"({"name":"is_town","value":true},{"name":"town_name","value":"Bench"},)"
                    R"({"name":"town_x","value":3},{"name":"town_y","value":4}],"layers":[)";
    const char* names[] = {"Tile_Layer", "Water_Layer", "Object_Layer", "Front_Layer", "BScroll_Layer", "FScroll_Layer"};
    // Every tile layer can end in a comma because the Info_Layer always follows.
    for (int i = 0; i < 6; ++i) s += Layer(names[i], i) + ",";
    s += R"({"name":"Info_Layer","type":"objectgroup","objects":[)";
    for (int i = 0; i < 40; ++i) {
        if (i > 0) s += ",";
        // Products are taken before the remainder, so the last object has x 780 and x never wraps.
        // y does: object 31 is at 1260 and object 32 back at 40. With a height of 20 the lowest
        // object ends exactly at the map's edge, 64 tiles of 20 pixels.
        s += R"({"x":)" + std::to_string(i * 20 % 1280) + R"(,"y":)" + std::to_string(20 + i * 40 % 1260) +
             R"(,"width":40,"height":20,"properties":[{"name":"Type","value":)" + std::to_string(1 + i % 5) +
             R"(},{"name":"index","value":)" + std::to_string(1 + i % 4) + R"(},{"name":"locked","value":0}]})";
    }
    s += R"(]},{"name":"Unit_Layer","type":"objectgroup","objects":[)";
    for (int i = 0; i < 10; ++i) {
        if (i > 0) s += ",";
        // The parties run diagonally from 100, 200 to 640, 650 and alternate between groups 2 and
        // 3.
        s += R"({"x":)" + std::to_string(100 + i * 60) + R"(,"y":)" + std::to_string(200 + i * 50) +
             R"(,"properties":[{"name":"Group","value":)" + std::to_string(2 + i % 2) +
             R"(},{"name":"membermin","value":2},{"name":"membermax","value":4},{"name":"unitLVLmin","value":1},)"
             R"({"name":"unitLVLmax","value":3},{"name":"alignment","value":3},{"name":"AI","value":1}]})";
    }
    return s + "]}]}";
}

// The tables make the parties' members; the map names a tileset that is not found, so the one
// read first stays.
struct World : GameTables {
    std::shared_ptr<MapEngine> engine = std::make_shared<MapEngine>();
    // The GameTables base is constructed first, so the three tables are already filled and
    // registered when the engine joins them.
    World() {
        platform::Assets::setRoot("/nonexistent/hexfrontier-bench");
        GameEngine::Ptr_MapEngine = engine.get();
    }
    // The asset root is process-wide and would otherwise outlast this World. The base destructor
    // clears the registry afterwards.
    ~World() { platform::Assets::setRoot(""); }
};

void BM_ReadMapWithItsTileset(benchmark::State& state) {
    World w;
    const std::string tileset = TilesetText();
    const std::string map = MapText();
    for (auto _ : state) {
        TileLUTCLass tiles;
        // The tileset has to be read before the map, which receives it as an argument. Both
        // objects are new on each pass, so no pass starts with data from the one before.
        tiles.ReadTileset(tileset, "Maps/", "Sheet", nullptr);
        MapClass m;
        m.LoadFromTMX(4, map, 20, 20, tiles);
        // The 10 and 40 repeat the object counts in MapText and have to change along with them.
        if (!m.loaded() || m.GetUnitGroups().size() != 10 || m.infolayer.size() != 40) state.SkipWithError("bad read");
        benchmark::DoNotOptimize(m);
    }
    // The rate covers both texts, since both are read on every pass.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (tileset.size() + map.size())));
}
BENCHMARK(BM_ReadMapWithItsTileset)->Unit(benchmark::kMillisecond);

void BM_ReadTileset(benchmark::State& state) {
    // The same World and the same text as in the benchmark above, so the difference between the
    // two figures is roughly the map's own share.
    World w;
    const std::string tileset = TilesetText();
    for (auto _ : state) {
        TileLUTCLass tiles;
        tiles.ReadTileset(tileset, "Maps/", "Sheet", nullptr);
        benchmark::DoNotOptimize(tiles);
    }
}
BENCHMARK(BM_ReadTileset)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
