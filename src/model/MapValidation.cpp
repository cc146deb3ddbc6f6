// Map data comes from map files and save files: anything that would be used as an index out of
// its range is made harmless here, with a log line for each change.
#include <algorithm>
#include <string>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "platform/Log.h"

namespace {

using Info = MapClass::InfoLayerClass;

// Only these three types have their index checked; entries of other types pass whatever they hold.
// The bound for maps is exclusive while the shop and spawn bounds are inclusive, and map 0 is
// refused because it stands for no map open.
bool IndexInRange(const Info& info) {
    switch (info.type) {
        case Info::InfoType::newmap: return info.index >= 1 && info.index < MapClass::MAX_MAPS;
        case Info::InfoType::shop: return info.index >= 0 && info.index <= MapClass::MAX_SHOP_INDEX;
        case Info::InfoType::spawnenemy: return info.index >= 0 && info.index <= MapClass::MAX_SPAWN_INDEX;
        default: return true;
    }
}

// Cuts [start, start + size) to [0, limit); false when it already lay inside.
bool CutSpan(std::int16_t& start, std::int16_t& size, int limit) {
    // A negative limit counts as 0, since std::clamp needs a lower bound that is not above the
    // upper one. With limit 10, start -2 and size 5 become 0 and 3, while start 12 and size 3
    // become 10 and 0.
    const int s = std::clamp<int>(start, 0, std::max(limit, 0));
    // The sum is worked out as an int, so two large 16-bit values cannot wrap, and the lower bound
    // s keeps the new size from going negative.
    const int e = std::clamp<int>(start + size, s, std::max(limit, 0));
    if (s == start && e - s == size) return false;
    start = static_cast<std::int16_t>(s);
    size = static_cast<std::int16_t>(e - s);
    return true;
}

int ClearBadTiles(MapLayerClass& layer, const char* name, int tilecount) {
    // A negative tilecount skips the check altogether.
    if (tilecount < 0 || !layer.tiles) return 0;
    int bad = 0;
    for (std::int16_t& t : layer.tiles->cells()) {
        if (t < 0 || t >= tilecount) {
            t = 0;
            ++bad;
        }
    }
    if (bad > 0)
        platform::Log::warning(std::string("ValidateMapData: ") + name + " had " + std::to_string(bad) +
                            " tile ids not below " + std::to_string(tilecount) + ", now empty");
    // One change per layer, however many tiles were cleared, to match the single log line.
    return bad > 0 ? 1 : 0;
}

}  // namespace

// The order matters: null entries go first because the loops below dereference what is left, and
// the map size is settled before the fog and the rectangles are measured against it. The result
// equals the number of log lines, so 0 means the data was left as it was.
int MapClass::ValidateMapData(int tilecount) {
    using platform::Log;
    int changes = 0;
    auto note = [&changes](const std::string& what) {
        Log::warning("ValidateMapData: " + what);
        ++changes;
    };

    const std::size_t infos = infolayer.size();
    std::erase_if(infolayer, [](const auto& p) { return p == nullptr; });
    if (infolayer.size() != infos) note("dropped " + std::to_string(infos - infolayer.size()) + " empty info entries");
    const std::size_t parties = UnitGroups.size();
    std::erase_if(UnitGroups, [](const auto& p) { return p == nullptr; });
    if (UnitGroups.size() != parties) note("dropped " + std::to_string(parties - UnitGroups.size()) + " empty parties");
    for (const auto& p : UnitGroups) {
        // One bad coordinate resets both, so half of a bad position is never kept.
        if (!PositionInRange(p->mappos.x) || !PositionInRange(p->mappos.y)) {
            note("party " + std::to_string(p->UniqueID) + " stood out of reach, now at 0, 0");
            p->mappos = DVec2(0.0, 0.0);
        }
        const std::size_t n = p->members.size();
        std::erase_if(p->members, [](const auto& m) { return m == nullptr; });
        if (p->members.size() != n)
            note("party " + std::to_string(p->UniqueID) + " lost " + std::to_string(n - p->members.size()) +
                 " empty members");
    }

    // The tile layer's own size wins over the stored numbers. Without that layer both sizes drop
    // to 0, and each info rectangle that has an area is later cut to nothing.
    if (tilelayer.used() && (mapwidth != tilelayer.width() || mapheight != tilelayer.height())) {
        note("size " + std::to_string(mapwidth) + " x " + std::to_string(mapheight) + " taken from the tile layer, " +
             std::to_string(tilelayer.width()) + " x " + std::to_string(tilelayer.height()));
        mapwidth = tilelayer.width();
        mapheight = tilelayer.height();
    } else if (!tilelayer.used() && (mapwidth != 0 || mapheight != 0)) {
        note("size " + std::to_string(mapwidth) + " x " + std::to_string(mapheight) + " without a tile layer, now 0");
        mapwidth = 0;
        mapheight = 0;
    }
    // Compared with the size corrected above, so fog that fitted only the old numbers is remade
    // too. A map not marked as loaded keeps its fog as it is, even when there is none.
    if (loaded_ && (!foglayer || foglayer->length0() != mapwidth || foglayer->length1() != mapheight)) {
        note(foglayer ? "fog layer of another size remade explored" : "missing fog layer remade explored");
        foglayer = FogGrid(mapwidth, mapheight, 1);
    }

    changes += ClearBadTiles(tilelayer, "Tile_Layer", tilecount);
    changes += ClearBadTiles(waterlayer, "Water_Layer", tilecount);
    changes += ClearBadTiles(objectlayer, "Object_Layer", tilecount);
    changes += ClearBadTiles(frontlayer, "Front_Layer", tilecount);
    changes += ClearBadTiles(b_scrolllayer, "BScroll_Layer", tilecount);
    changes += ClearBadTiles(f_scrolllayer, "FScroll_Layer", tilecount);

    for (std::size_t i = 0; i < infolayer.size(); ++i) {
        Info& info = *infolayer[i];
        const std::string entry = "info entry " + std::to_string(i);
        if (!IndexInRange(info)) {
            note(entry + " of type " + std::to_string(static_cast<int>(info.type)) + " names " +
                 std::to_string(info.index) + ", now of type none");
            // The index keeps its value; type none passes the check, so a second run finds nothing
            // to change here.
            info.type = InfoType::none;
        }
        // CutSpan writes through its references, so the old values are copied first for the log
        // line.
        const std::int16_t x = info.tile_locx, y = info.tile_locy, w = info.tile_width, h = info.tile_height;
        // A rectangle without area covers no cell wherever it lies.
        const bool covers = w > 0 && h > 0;
        // Each axis is cut in its own statement, so a cut in x cannot short-circuit the one in y.
        // On a map 10 wide, x 8 with width 5 keeps x and gets width 2.
        const bool cutX = covers && CutSpan(info.tile_locx, info.tile_width, mapwidth);
        const bool cutY = covers && CutSpan(info.tile_locy, info.tile_height, mapheight);
        if (cutX || cutY)
            note(entry + " rectangle " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                 std::to_string(h) + " cut to the map");
        if (!PositionInRange(info.mapx) || !PositionInRange(info.mapy)) {
            note(entry + " arrival out of reach, now 0, 0");
            info.mapx = info.mapy = 0.0f;
        }
        if (!info.Treasure) {
            note(entry + " had no treasure slot");
            info.Treasure = std::make_shared<ItemSlotClass>();
        }
    }
    return changes;
}
