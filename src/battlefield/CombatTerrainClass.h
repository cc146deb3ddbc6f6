#pragma once
// The battle ground tables: which tile kinds exist, how often each carries an obstacle and which
// obstacles it may carry, and the obstacle kinds themselves; plus the tile bag of each map.
#include <memory>
#include <vector>

#include "platform/Vec.h"

class CombatTerrainClass {
public:
    class CombatTileInfo {
    public:
        int combattile = -1;
        int objectchance = 0;
        int objectnumber = 0;
        std::vector<int> objects;
    };

    class CombatObjectInfo {
    public:
        int graphic = 0;
        bool canmove = false;
        platform::Vector2 offset{0.0f, 0.0f};
    };

    std::vector<std::shared_ptr<CombatTileInfo>> TileLUT;
    std::vector<CombatObjectInfo> ObjectLUT;

    void Init() {
        InitTerrain();
        InitObjects();
    }
    void InitTerrain();
    void InitObjects();

    // The map's weighted bag of tile rows (a kind listed twice is the same shared row twice).
    // A map without a list of its own is logged and laid with map 1's.
    std::vector<std::shared_ptr<CombatTileInfo>> GetCombatTerrainForMap(int m) const;
};
