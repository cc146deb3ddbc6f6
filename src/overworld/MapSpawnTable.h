#pragma once
// The encounter spawn table: 100 spawn points that a map's spawn entries draw enemy parties from,
// rolled on every entry of the map. Filled once at start-up, then only read.
#include <array>
#include <memory>
#include <vector>

#include "model/PartyAlignment.h"

class PartyClass;

class MapSpawnTable {
public:
    static constexpr int SPAWN_POINTS = 100;

    // One kind of party a point can make, by party template and bounds.
    class GroupInfo {
    public:
        int Group = 0;
        PartyAlignment alignment = PartyAlignment::enemy;
        float distance = 0.0f;
        int itemLVLmax = 1;
        int itemLVLmin = 1;
        int membermax = 1;
        int membermin = 1;
        int skilllvlmax = 1;
        int unitLVLmax = 1;
        int unitLVLmin = 1;
    };

    class SpawnPoint {
    public:
        int chance = 100;  // percent
        std::vector<GroupInfo> groups;
    };

    void Init();
    // A new enemy party from point sp, or none: a failed roll, a point without groups, or a
    // number outside the table (map files name points). The caller places it.
    std::shared_ptr<PartyClass> SpawnFromPoint(int sp) const;

    // For tests that need a point of their own.
    SpawnPoint& Point(int sp) { return Table[static_cast<std::size_t>(sp)]; }

private:
    std::array<SpawnPoint, SPAWN_POINTS> Table{};
};
