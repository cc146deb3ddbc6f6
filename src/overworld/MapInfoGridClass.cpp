/*
 * Keeps a map-sized lookup from a tile to the info object covering it, which InitGrid sizes,
 * UpdateGrid refills and GetInfoForMapTile reads.
 */
#include "overworld/MapInfoGridClass.h"

#include <algorithm>

#include "model/MapClass.h"

void MapInfoGridClass::InitGrid(const MapClass& Map) {
    Grid = platform::nrbf::Grid<std::int32_t>(Map.mapwidth, Map.mapheight, -1);
    UpdateGrid(Map);
}

void MapInfoGridClass::UpdateGrid(const MapClass& Map) {
    // Without this reset, cells of objects that moved would keep their old index.
    std::fill(Grid.cells().begin(), Grid.cells().end(), -1);
    for (std::size_t i = 0; i < Map.infolayer.size(); ++i) {
        const auto& info = Map.infolayer[i];
        if (!info) continue;
        // Only the part inside the grid: a damaged saved rectangle may reach past it.
        const int x0 = std::max<int>(info->tile_locx, 0);
        const int y0 = std::max<int>(info->tile_locy, 0);
        // The far edges are exclusive: tile_locx 3 with width 2 covers 3 and 4.
        const int x1 = std::min<int>(info->tile_locx + info->tile_width, Grid.length0());
        const int y1 = std::min<int>(info->tile_locy + info->tile_height, Grid.length1());
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) Grid.at(x, y) = static_cast<std::int32_t>(i);
    }
}

int MapInfoGridClass::GetInfoForMapTile(int x, int y) const { return Grid.contains(x, y) ? Grid.at(x, y) : -1; }
