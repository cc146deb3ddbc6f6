// Laying a battle's ground and obstacles, joining walled-off pockets, and making room for units.
#include <algorithm>
#include <cstdlib>

#include "battlefield/CombatGridClass.h"
#include "model/SaveDataClass.h"
#include "model/UsefulFunctions.h"
#include "platform/Random.h"

namespace {

// An index outside the list, -1 included, gives a null sprite, so a wrong terrain or object number
// costs a picture and not an out-of-range read.
template <class T>
std::shared_ptr<platform::Sprite> SpriteAt(const std::vector<std::shared_ptr<platform::Sprite>>& list, T i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

int Manhattan(const Coords& a, const Coords& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

void CombatGridClass::SetBattleTerrain(const SaveDataClass& Ptr_SaveData) { SetBattleTerrainForMap(Ptr_SaveData.currentmap); }

// The passes build on each other: the ground must be laid before hexes are counted per kind, the
// counts cap the obstacles, and the pockets can only be judged once the obstacles stand. Without a
// terrain table, or with no tiles for the map, the grid keeps the ground and obstacles it had.
void CombatGridClass::SetBattleTerrainForMap(int currentmap) {
    if (!CombatTerrain) return;
    platform::Random& rng = platform::Random::shared();
    CombatTerrainClass& terrain = *CombatTerrain;
    auto tiles = terrain.GetCombatTerrainForMap(currentmap);
    if (tiles.empty()) return;

    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The draw is used directly as an index, so this relies on range leaving out its upper
            // bound.
            int k = rng.range(0, static_cast<int>(tiles.size()));
            int t = tiles[static_cast<std::size_t>(k)]->combattile;
            HexAt(x, y).ChangeTerrain(t, SpriteAt(HexGFX, t));
        }
    }

    // No kind carries obstacles on more than 45 % of its hexes.
    for (std::size_t kind = 0; kind < terrain.TileLUT.size(); ++kind) {
        int count = 0;
        for (const auto& row : Hexes) {
            for (const HexClass& h : row) count += h.hextile == static_cast<int>(kind) ? 1 : 0;
        }
        // Integer division rounds down: 7 hexes allow 315 / 100 = 3 obstacles, and 2 hexes allow
        // none. The number is a budget that the next loop counts down, so it has to be set afresh
        // for each battle.
        terrain.TileLUT[kind]->objectnumber = count * 45 / 100;
    }

    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            HexClass& h = HexAt(x, y);
            // Clearing comes before the tests that skip a hex, otherwise a skipped hex would keep
            // its obstacle from the battle before.
            h.RemoveObject();
            if (h.hextile < 0 || h.hextile >= static_cast<int>(terrain.TileLUT.size())) continue;
            CombatTerrainClass::CombatTileInfo& r = *terrain.TileLUT[static_cast<std::size_t>(h.hextile)];
            if (r.objectnumber < 1) continue;
            // Rolls run from 1 to 100, so an objectchance of 30 lets through 1 to 30 and a chance
            // of 0 lets through nothing.
            int roll = rng.range(1, 101);
            if (roll > r.objectchance || r.objects.empty()) continue;
            int o = r.objects[static_cast<std::size_t>(rng.range(0, static_cast<int>(r.objects.size())))];
            if (o < 0 || o >= static_cast<int>(terrain.ObjectLUT.size())) continue;
            const auto& info = terrain.ObjectLUT[static_cast<std::size_t>(o)];
            h.PutObject(o, info.offset, SpriteAt(ObjectGFX, info.graphic));
            // Only an obstacle really placed uses up budget. The budget is spent in scan order, so
            // once it is gone the remaining hexes of that kind stay free.
            r.objectnumber -= 1;
        }
    }

    RepairPockets();
}

// Every free hex must be reachable from every other: from each free hex whose fill finds fewer
// hexes than were free, cut a path from the nearest reached hex to the nearest unreached one.
void CombatGridClass::RepairPockets() {
    // This list is taken once and does not grow when a path is cut. A later fill may therefore
    // find more hexes than it holds, which is why the sizes are compared with >=.
    std::vector<Coords> freelist;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (HexAt(x, y).hexobject == -1) freelist.push_back(Coords(x, y, 0));
        }
    }

    // A fill reaches the whole open area around its hex: every hex of an area the last fill found
    // large enough, while no obstacle has moved since, would find it again.
    std::vector<bool> inlastfill(static_cast<std::size_t>(Width * Height), false);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (HexAt(x, y).hexobject != -1) continue;
            if (inlastfill[static_cast<std::size_t>(x + y * Width)]) continue;
            // A step costs 100, so this range is enough for a path winding through every cell: 80
            // cells give 8000, which lasts for 79 steps. Obstacles block the fill, units do not.
            std::vector<Coords> reach =
                FindHexesForRange(x, y, Width * Height * 100, false, true, PartyAlignment::none, false, false, false);
            if (reach.size() >= freelist.size()) {
                for (const Coords& a : reach) inlastfill[static_cast<std::size_t>(a.x + a.y * Width)] = true;
                continue;
            }
            // The cut below opens new ways, so marks from earlier fills no longer hold.
            std::fill(inlastfill.begin(), inlastfill.end(), false);

            std::vector<Coords> unreachable;
            for (const Coords& f : freelist) {
                bool reached = false;
                for (const Coords& a : reach) reached = reached || a.SameCell(f);
                if (!reached) unreachable.push_back(f);
            }
            // The search below keeps the first of several equally near pairs, so shuffling both
            // lists varies where the path is cut.
            UsefulFunctions::ShuffleList(reach);
            UsefulFunctions::ShuffleList(unreachable);

            int best = Width * Height * 10;
            Coords from(-1, -1, 0), to(-1, -1, 0);
            for (const Coords& a : reach) {
                for (const Coords& u : unreachable) {
                    if (Manhattan(a, u) < best) {
                        best = Manhattan(a, u);
                        from = a;
                        to = u;
                    }
                }
            }
            if (!from.IsValid()) continue;

            Coords current = from;
            // Each step goes to the neighbour closest to the target and clears it, whether or not
            // it held an obstacle. The guard ends the walk after as many steps as there are cells,
            // should it fail to arrive.
            for (int guard = 0; !current.SameCell(to) && guard < Width * Height; ++guard) {
                std::vector<Coords> steps;
                // Neighbours off the grid are stored as (-1, -1) and must be dropped before one is
                // chosen.
                for (const Coords& n : HexAt(current.x, current.y).AdjHexes) {
                    if (IsValidHex(n.x, n.y)) steps.push_back(n);
                }
                current = GetClosestHexInList(to, steps);
                HexAt(current.x, current.y).RemoveObject();
            }
        }
    }
}

int CombatGridClass::CountUnobstructedTiles(const std::vector<Coords>& area) const {
    int n = 0;
    for (const Coords& c : area) n += CheckForObjectBlock(c.x, c.y) ? 0 : 1;
    return n;
}

// Removes just as many obstacles as there are hexes short: 6 units on an area with 4 free hexes
// clear 2. If the area is too small for the units, all its obstacles go and the shortage remains.
// The shuffle keeps the order of the area from deciding which ones are taken.
void CombatGridClass::ClearRoomForUnits(int unitnum, const std::vector<Coords>& area) {
    int need = unitnum - CountUnobstructedTiles(area);
    if (need <= 0) return;
    std::vector<Coords> shuffled;
    for (const Coords& c : area) shuffled.push_back(Coords(c.x, c.y, 0));
    UsefulFunctions::ShuffleList(shuffled);
    for (const Coords& c : shuffled) {
        if (need > 0 && IsValidHex(c.x, c.y) && CheckForObjectBlock(c.x, c.y)) {
            HexAt(c.x, c.y).RemoveObject();
            need -= 1;
        }
    }
}

// Replaces the caller's list with its unblocked hexes, in the same order and with r set to 0.
// Obstacles have to be cleared before this call for their hexes to stay in the list.
void CombatGridClass::LoadStartArea(std::vector<Coords>& ptr_area) const {
    std::vector<Coords> kept;
    for (const Coords& c : ptr_area) {
        if (!CheckForObjectBlock(c.x, c.y)) kept.push_back(Coords(c.x, c.y, 0));
    }
    ptr_area = std::move(kept);
}

void CombatGridClass::ClearObjectsInArea(const std::vector<Coords>& area) {
    for (const Coords& c : area) {
        if (IsValidHex(c.x, c.y)) HexAt(c.x, c.y).RemoveObject();
    }
}
