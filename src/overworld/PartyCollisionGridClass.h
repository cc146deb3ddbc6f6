#pragma once
// Which party stands on which cell of the open map: one party per cell, the last one added wins.
// Lets a move find the parties it touches and treat them as obstacles.
#include <memory>

#include "model/Coords.h"
#include "model/DVec2.h"
#include "platform/nrbf/Grid.h"

class MapClass;
class PartyClass;

class PartyCollisionGridClass {
public:
    class CollisionTile {
    public:
        // The map and the game state own the parties; one removed since the last rebuild reads
        // as none.
        std::weak_ptr<PartyClass> partyontile;
    };

    // A new empty grid the map's size, then every party of the map and last the player's.
    void InitGrid(const MapClass& Map);
    void ClearGrid();
    // Outside the map (or the grid), or for a party no shared pointer holds, nothing is recorded.
    void AddPartyToGrid(PartyClass& party, const DVec2& pos, const MapClass& Map);
    // The party on the cell, or null when it is empty, holds p itself or lies outside the grid.
    std::shared_ptr<PartyClass> CheckForAnotherPartyOnTile(int x, int y, const PartyClass* p) const;
    Coords FindCollisionTileForPos(const DVec2& pos, const MapClass& Map) const;
    bool Debug_IsPartyOnTile(int mapx, int mapy, const MapClass& Map) const;
    void Debug_PrintCollisionGrid() const;

private:
    platform::nrbf::Grid<CollisionTile> Grid;
};
