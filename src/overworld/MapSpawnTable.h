#pragma once
// The encounter spawn table: 100 spawn-point slots that the map's spawn entries draw parties
// from. Its rows come with the spawn work.
class MapSpawnTable {
public:
    static constexpr int SPAWN_POINTS = 100;

    void Init() {}
};
