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
        // Not owning: the map and the game state own the parties, and the grid is rebuilt every
        // moving frame.
        const PartyClass* partyontile = nullptr;
    };

    // A new empty grid the map's size, then every party of the map and last the player's.
    void InitGrid(const MapClass& Map);
    void ClearGrid();
    // Outside the map (or the grid) the party is not recorded.
    void AddPartyToGrid(const PartyClass& party, const DVec2& pos, const MapClass& Map);
    // The party on the cell, or null when it is empty, holds p itself or lies outside the grid.
    const PartyClass* CheckForAnotherPartyOnTile(int x, int y, const PartyClass* p) const;
    Coords FindCollisionTileForPos(const DVec2& pos, const MapClass& Map) const;
    bool Debug_IsPartyOnTile(int mapx, int mapy, const MapClass& Map) const;
    void Debug_PrintCollisionGrid() const;

private:
    platform::nrbf::Grid<CollisionTile> Grid;
};
