#pragma once
// For each cell of the current map, the info object that covers it (its index in the map's info
// list) or -1. Rebuilt at every map load.
#include <cstdint>

#include "platform/nrbf/Grid.h"

class MapClass;

class MapInfoGridClass {
public:
    void InitGrid(const MapClass& Map);
    // Later entries win where rectangles overlap.
    void UpdateGrid(const MapClass& Map);
    int GetInfoForMapTile(int x, int y) const;

private:
    platform::nrbf::Grid<std::int32_t> Grid;
};
