// Map and tileset text from outside: a tileset, a NUL byte, then a map. Each input is read,
// checked, and then every tile question is asked of its cells. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/PathfindClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

namespace {

// Builds the engine on the first call and hands the same one to every later input, so state that
// nothing resets carries over from one input to the next. GameEngine::Ptr_MapEngine gets a plain
// pointer, and the static shared_ptr is what keeps the object alive behind it.
MapEngine& Engine() {
    static std::shared_ptr<MapEngine> engine = [] {
        platform::Log::setEcho(false);
        // The map names its tileset; none is found here, so the fuzzed one stays.
        platform::Assets::setRoot("/nonexistent/hexfrontier-fuzz");
        auto e = std::make_shared<MapEngine>();
        GameEngine::Ptr_MapEngine = e.get();
        return e;
    }();
    return *engine;
}

// Needs a map that is already loaded and validated. Both grids are set up for this map first, so
// answers do not come from the grids of an earlier input.
void AskEveryCell(MapClass& map, MapEngine& engine) {
    PartyClass player;
    player.who = PartyClass::PartyType::player;
    PartyClass npc;
    npc.who = PartyClass::PartyType::npc;
    npc.party_radius = 1.7f;
    engine.PartyCollisionGrid->InitGrid(map);
    engine.MapInfoGrid->InitGrid(map);
    map.AddUnitGroupsToCollisionGrid();
    // Past the edges by one, and no further than a large map's corner.
    const int w = std::min(map.mapwidth, 48), h = std::min(map.mapheight, 48);
    const MapLayerClass* layers[] = {&map.tilelayer,  &map.waterlayer,    &map.objectlayer,
                                     &map.frontlayer, &map.f_scrolllayer, &map.b_scrolllayer};
    // Both ends are included: a map 10 wide is asked for columns -1 to 10. On a map wider than 48
    // the last column asked, 48, still lies inside it, so only the low edge is crossed there.
    for (int x = -1; x <= w; ++x) {
        for (int y = -1; y <= h; ++y) {
            for (const PartyClass* p : {&player, &npc}) {
                map.IsTileBlocked(*p, x, y, true);
                map.IsTileBlocked(*p, x, y, false);
                const DVec2 from(x + 0.5, y + 0.5);
                // Nine goals round the cell's centre, the centre itself among them. The offsets
                // stay under half a cell, so from 3.5 the goals run from 3.05 to 3.95.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) map.CanMoveToPos(*p, DVec2(from.x + dx * 0.45, from.y + dy * 0.3), from);
            }
            for (const MapLayerClass* l : layers) engine.TileLUT->Tile(l->GetTileAt(x, y));
            map.CanSeeTile(x, y);
            engine.MapInfoGrid->GetInfoForMapTile(x, y);
            map.TriggerSwitch(x, y);
        }
    }
    engine.TileLUT->UpdateLUT(0.0f);
    engine.TileLUT->UpdateLUT(0.5f);
    map.GetUnusedUniqueID();
    map.GetRandomInfoOfType(MapClass::InfoType::spawnenemy);
    map.GetTavernOnMap(engine.SaveData->Shops);
    map.CheckForMapForDeadParties();
    // Keeps the search to small maps: 16 by 16 is searched, 16 by 17 is not. A 0 by 0 map passes
    // as well, and its goal is then (-0.5, -0.5).
    if (map.mapwidth * map.mapheight <= 256) {
        PathfindClass& path = *engine.Pathfinding;
        path.InitPathFindingNodes(map);
        if (path.FindPath(nullptr, DVec2(0.5, 0.5), DVec2(map.mapwidth - 0.5, map.mapheight - 0.5), map))
            path.GetSteps();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MapEngine& engine = Engine();
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    // Only the first NUL divides the input, and later ones stay in the map text. Without a NUL the
    // whole input is the tileset and the map text is empty.
    const std::size_t cut = in.find('\0');
    const std::string tileset(in.substr(0, cut));
    const std::string text(cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1));

    *engine.TileLUT = TileLUTCLass();
    // The table was replaced by a fresh one just above, so no tiles of an earlier input remain. It
    // must be filled before LoadFromTMX, which takes it as an argument.
    engine.TileLUT->ReadTileset(tileset, "Maps/Lake/", "LakeTiles", nullptr);
    MapClass map;
    map.LoadFromTMX(4, text, 32, 32, *engine.TileLUT);
    // When the tileset left no Tiles, -1 is passed in place of a count.
    map.ValidateMapData(engine.TileLUT->Tiles ? engine.TileLUT->TileCount() : -1);
    AskEveryCell(map, engine);
    return 0;
}
