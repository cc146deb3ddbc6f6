/*
 * Builds the encounter table from a short constant list and turns a spawn point number into a new
 * party by a percent roll. Until Init has run the points hold no groups, so SpawnFromPoint yields
 * nothing unless a group was added through Point. A spawned party is handed to the caller and not
 * recorded here.
 */
#include "overworld/MapSpawnTable.h"

#include <string>

#include "model/PartyClass.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

struct FilledPoint {
    int point;
    int group;
    int memberMin, memberMax;
    int unitMin, unitMax;
    int itemMin, itemMax;
    int skillMax;
    float distance;
};

// Point 1: turkeys. Point 2: grizzlies.
constexpr FilledPoint kFilledPoints[] = {
    {1, 3, 3, 6, 1, 1, 1, 1, 2, 5.0f},
    {2, 2, 2, 4, 1, 1, 2, 2, 2, 5.0f},
};

}  // namespace

void MapSpawnTable::Init() {
    // Starting from an empty table keeps a second call from adding the same groups twice.
    Table = {};
    for (const FilledPoint& f : kFilledPoints) {
        GroupInfo g;
        g.Group = f.group;
        g.membermin = f.memberMin;
        g.membermax = f.memberMax;
        g.unitLVLmin = f.unitMin;
        g.unitLVLmax = f.unitMax;
        g.itemLVLmin = f.itemMin;
        g.itemLVLmax = f.itemMax;
        g.skilllvlmax = f.skillMax;
        g.distance = f.distance;
        g.alignment = PartyAlignment::enemy;
        Table[static_cast<std::size_t>(f.point)].groups.push_back(g);
    }
}

std::shared_ptr<PartyClass> MapSpawnTable::SpawnFromPoint(int sp) const {
    // Must come before the cast below, which would turn -1 into a huge index.
    if (sp < 0 || sp >= SPAWN_POINTS) {
        platform::Log::warning("SpawnFromPoint: no spawn point " + std::to_string(sp));
        return nullptr;
    }
    const SpawnPoint& point = Table[static_cast<std::size_t>(sp)];
    platform::Random& rng = platform::Random::shared();
    // Drawn even for a point without groups, so every valid call advances the shared generator.
    // Chance 100 passes on every roll, chance 0 on none.
    const int roll = rng.range(1, 100);
    if (point.chance < roll || point.groups.empty()) return nullptr;
    const GroupInfo& g = point.groups[static_cast<std::size_t>(rng.range(0, static_cast<int>(point.groups.size())))];
    auto party = std::make_shared<PartyClass>();
    party->Create(0, PartyClass::PartyType::noone, g.Group, PartyAIClass::AIType::wander, g.distance,
                  PartyAlignment::enemy, g.membermin, g.membermax, g.unitLVLmin, g.unitLVLmax, g.itemLVLmin,
                  g.itemLVLmax, g.skilllvlmax);
    return party;
}
