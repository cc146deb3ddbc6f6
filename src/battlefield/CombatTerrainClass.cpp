/*
 * Builds the tile and obstacle tables from constant rows and deals out the tile list of a map.
 * InitTerrain and InitObjects append to their tables, so each is meant to run once, and
 * GetCombatTerrainForMap gives an empty list until InitTerrain has filled TileLUT. The list holds
 * shared pointers into that table, so a change made through one entry shows in every duplicate.
 */
#include "battlefield/CombatTerrainClass.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/Log.h"

namespace {

struct TileRow {
    int combattile;
    int objectchance;
    std::initializer_list<int> objects;
};

const TileRow TILE_KINDS[] = {
    {0, 20, {0, 1, 2, 3}},
    {1, 10, {0, 2, 3}},
    {2, 20, {0, 1, 2, 3}},
    {3, 0, {}},
    {4, 10, {0, 1}},
    {5, 5, {0, 1}},
};

// Obstacle kinds by group: the picture's height above the hex centre grows with the picture.
struct ObjectGroup {
    // Both ends are included and the groups follow on without gaps from 0 to 16, so after one
    // InitObjects an entry's index in ObjectLUT equals its graphic.
    int first, last;
    float offsety;
};

constexpr ObjectGroup OBJECT_GROUPS[] = {
    {0, 3, 0.25f},
    {4, 8, 0.15f},
    {9, 12, 0.36f},
    {13, 16, 0.5f},
};

// Entries are positions in TILE_KINDS, and repeats are the weights: here kind 0 fills one place in
// four and kind 1 three.
constexpr int MAP1_TILES[] = {0, 1, 1, 1};
constexpr int MAP2_TILES[] = {1};
constexpr int MAP3_TILES[] = {1};
constexpr int MAP4_TILES[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2};

std::span<const int> TilesOfMap(int m) {
    switch (m) {
        case 1: return MAP1_TILES;
        case 2: return MAP2_TILES;
        case 3: return MAP3_TILES;
        case 4: return MAP4_TILES;
        default: return {};
    }
}

}  // namespace

void CombatTerrainClass::InitTerrain() {
    for (const TileRow& row : TILE_KINDS) {
        auto info = std::make_shared<CombatTileInfo>();
        info->combattile = row.combattile;
        info->objectchance = row.objectchance;
        info->objects.assign(row.objects.begin(), row.objects.end());
        // Row order must stay as in TILE_KINDS, since the map lists pick rows by position.
        TileLUT.push_back(std::move(info));
    }
}

void CombatTerrainClass::InitObjects() {
    for (const ObjectGroup& g : OBJECT_GROUPS) {
        for (int k = g.first; k <= g.last; ++k) {
            CombatObjectInfo info;
            info.graphic = k;
            info.canmove = false;
            info.offset = {0.0f, g.offsety};
            ObjectLUT.push_back(info);
        }
    }
}

std::vector<std::shared_ptr<CombatTerrainClass::CombatTileInfo>> CombatTerrainClass::GetCombatTerrainForMap(int m) const {
    std::span<const int> kinds = TilesOfMap(m);
    if (kinds.empty()) {
        // Every hex needs a kind: an unknown map gets the first map's ground.
        platform::Log::warning("GetCombatTerrainForMap: no tiles for map " + std::to_string(m) + ", using map 1");
        kinds = TilesOfMap(1);
    }
    std::vector<std::shared_ptr<CombatTileInfo>> list;
    for (int k : kinds) {
        if (k >= 0 && k < static_cast<int>(TileLUT.size())) list.push_back(TileLUT[static_cast<std::size_t>(k)]);
    }
    return list;
}
