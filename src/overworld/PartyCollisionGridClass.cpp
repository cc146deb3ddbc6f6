/*
 * Records which party stands on each map cell and answers who is there. InitGrid sizes the grid
 * for a map and enters its parties, and AddPartyToGrid writes single cells afterwards. Cells hold
 * weak pointers, so each lookup has to lock or test them before relying on a party.
 */
#include "overworld/PartyCollisionGridClass.h"

#include <string>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

void PartyCollisionGridClass::InitGrid(const MapClass& Map) {
    Grid = platform::nrbf::Grid<CollisionTile>(Map.mapwidth, Map.mapheight);
    for (const auto& p : Map.GetUnitGroups())
        if (p) AddPartyToGrid(*p, p->mappos, Map);
    if (const MapEngine* engine = GameEngine::Ptr_MapEngine; engine && engine->SaveData && engine->SaveData->PlayerParty)
        AddPartyToGrid(*engine->SaveData->PlayerParty, engine->SaveData->PlayerParty->mappos, Map);
}

// Empties the cells but keeps the grid's size; a map of another size needs InitGrid.
void PartyCollisionGridClass::ClearGrid() {
    for (CollisionTile& t : Grid.cells()) t.partyontile.reset();
}

// Writes the new cell only. A party entered earlier at another position stays recorded there too
// until that cell is overwritten or the grid is cleared or rebuilt.
void PartyCollisionGridClass::AddPartyToGrid(PartyClass& party, const DVec2& pos, const MapClass& Map) {
    const Coords c = pos.ToCoords();
    if (!Map.MapPosIsValid(c.x, c.y) || !Grid.contains(c.x, c.y)) return;
    Grid.at(c.x, c.y).partyontile = party.weak_from_this();
}

std::shared_ptr<PartyClass> PartyCollisionGridClass::CheckForAnotherPartyOnTile(int x, int y,
                                                                              const PartyClass* p) const {
    if (!Grid.contains(x, y)) return nullptr;
    std::shared_ptr<PartyClass> on = Grid.at(x, y).partyontile.lock();
    // Leaving out p keeps a party from blocking itself. With a null p, whichever party is on the
    // cell is returned.
    return on.get() == p ? nullptr : on;
}

// Gives (-1, -1) for a position off the map; the grid itself isn't consulted.
Coords PartyCollisionGridClass::FindCollisionTileForPos(const DVec2& pos, const MapClass& Map) const {
    const Coords c = pos.ToCoords();
    return Map.MapPosIsValid(c.x, c.y) ? c : Coords(-1, -1);
}

bool PartyCollisionGridClass::Debug_IsPartyOnTile(int mapx, int mapy, const MapClass& Map) const {
    if (!Map.MapPosIsValid(mapx, mapy) || !Grid.contains(mapx, mapy)) return false;
    return !Grid.at(mapx, mapy).partyontile.expired();
}

void PartyCollisionGridClass::Debug_PrintCollisionGrid() const {
    for (int x = 0; x < Grid.length0(); ++x)
        for (int y = 0; y < Grid.length1(); ++y)
            if (const std::shared_ptr<PartyClass> p = Grid.at(x, y).partyontile.lock())
                platform::Log::line("Debug_PrintCollisionGrid ID " + std::to_string(p->UniqueID) + " " +
                                    std::to_string(x) + " " + std::to_string(y));
}
