/*
 * Checks how battle terrain is laid: the ground kind and obstacle of each hex, the obstacle quota,
 * the joining of enclosed pockets, and the start areas made from the result. Some cases run the
 * whole layout and assert rules that must hold for whatever was drawn, while one pins the random
 * draws to build a known pocket. A start area passes through three calls in order: a range fill
 * collects it, ClearRoomForUnits frees enough of its hexes, and LoadStartArea cuts it down to the
 * free ones.
 */
#include <algorithm>
#include <set>
#include <string>

#include "GridFixture.h"
#include "model/SaveDataClass.h"

namespace {

// Indexed by map number, so an empty set fills the unused place 0. Maps 2 and 3 have a single
// ground, kind 1.
const std::vector<std::set<int>> MAP_KINDS = {{}, {0, 1}, {1}, {1}, {0, 1, 2}};

// Every free hex reachable from the first free one, walking only free hexes.
bool FreeHexesConnected(CombatGridClass& g) {
    std::vector<Coords> free;
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            if (!g.CheckForObjectBlock(x, y)) free.push_back({x, y});
    if (free.empty()) return true;
    std::set<std::pair<int, int>> seen{{free[0].x, free[0].y}};
    std::vector<Coords> todo{free[0]};
    while (!todo.empty()) {
        Coords c = todo.back();
        todo.pop_back();
        for (const Coords& n : g.HexAt(c.x, c.y).AdjHexes) {
            // The order of the tests matters: off-grid neighbours go first, and a blocked hex is
            // turned away before it reaches insert. That keeps seen to free hexes, which is what
            // makes comparing the two sizes at the end a valid test.
            if (!n.IsValid() || g.CheckForObjectBlock(n.x, n.y) || !seen.insert({n.x, n.y}).second) continue;
            todo.push_back(n);
        }
    }
    return seen.size() == free.size();
}

int Obstacles(CombatGridClass& g) {
    int n = 0;
    for (auto& row : g.Hexes)
        for (HexClass& h : row) n += h.hexobject != -1 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(GridTest, EachMapLaysItsOwnGroundWithAllowedObstaclesAndNoPockets) {
    Build(13, 12);
    ASSERT_EQ(grid->HexGFX.size(), 6u);
    ASSERT_EQ(grid->ObjectGFX.size(), 17u);
    const CombatTerrainClass& terrain = *grid->CombatTerrain;
    for (int map = 1; map <= 4; ++map) {
        for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
            SCOPED_TRACE("map " + std::to_string(map) + " seed " + std::to_string(seed));
            platform::Random::shared().seed(seed);
            grid->SetBattleTerrainForMap(map);
            std::vector<int> hexesOfKind(6, 0), obstaclesOfKind(6, 0);
            for (auto& row : grid->Hexes) {
                for (HexClass& h : row) {
                    ASSERT_TRUE(MAP_KINDS[static_cast<std::size_t>(map)].count(h.hextile)) << h.hextile;
                    EXPECT_EQ(h.HexRenderer()->sprite, grid->HexGFX[static_cast<std::size_t>(h.hextile)]);
                    hexesOfKind[static_cast<std::size_t>(h.hextile)] += 1;
                    if (h.hexobject == -1) {
                        EXPECT_FALSE(h.ObjectObj()->activeSelf());
                        continue;
                    }
                    const auto& allowed = terrain.TileLUT[static_cast<std::size_t>(h.hextile)]->objects;
                    EXPECT_NE(std::find(allowed.begin(), allowed.end(), h.hexobject), allowed.end());
                    EXPECT_TRUE(h.ObjectObj()->activeSelf());
                    EXPECT_EQ(h.ObjectRenderer()->sprite, grid->ObjectGFX[static_cast<std::size_t>(h.hexobject)]);
                    EXPECT_FLOAT_EQ(h.ObjectObj()->localPosition().y, 0.25f);
                    obstaclesOfKind[static_cast<std::size_t>(h.hextile)] += 1;
                }
            }
            // The quota is counted per ground kind and rounds down: 9 hexes of a kind may carry 9
            // * 45 / 100 = 4 obstacles.
            for (int k = 0; k < 6; ++k) EXPECT_LE(obstaclesOfKind[k], hexesOfKind[k] * 45 / 100) << "kind " << k;
            EXPECT_TRUE(FreeHexesConnected(*grid));

            // Both sides' start areas, near the top and bottom rows, get a free hex per unit.
            auto top = grid->FindHexesForRange(6, 11, 300, false, false, PartyAlignment::none, false, false, false);
            auto bottom = grid->FindHexesForRange(6, 0, 300, false, false, PartyAlignment::none, false, false, false);
            for (auto* area : {&top, &bottom}) {
                // The areas were filled through obstacles, so they can contain blocked hexes. Room
                // has to be cleared before LoadStartArea drops the blocked ones, or fewer than 8
                // could be left.
                grid->ClearRoomForUnits(8, *area);
                grid->LoadStartArea(*area);
                EXPECT_GE(area->size(), 8u);
            }
            for (const Coords& a : top)
                EXPECT_FALSE(CombatEngine::IsValidHexInList(a.x, a.y, bottom)) << a.x << "," << a.y;
        }
    }
}

TEST_F(GridTest, OneGroundMapsShareTheQuotaOfTheirOnlyKind) {
    Build(13, 12);
    platform::Random::shared().seed(7);
    SaveDataClass save;
    save.currentmap = 2;
    grid->SetBattleTerrain(save);
    // With one kind on the map its quota covers the whole field: 156 * 45 / 100 = 70.
    EXPECT_LE(Obstacles(*grid), 13 * 12 * 45 / 100);
    for (auto& row : grid->Hexes)
        for (HexClass& h : row) {
            EXPECT_EQ(h.hextile, 1);
            EXPECT_NE(h.hexobject, 1);  // dirt never carries kind 1
        }
}

TEST_F(GridTest, AMapWithoutATileListIsLoggedAndLaidWithTheFirstMapsGround) {
    Build(6, 6);
    for (int map : {0, 5, -3}) {
        log.clear();
        grid->SetBattleTerrainForMap(map);
        EXPECT_TRUE(log.contains("no tiles for map " + std::to_string(map))) << map;
        for (auto& row : grid->Hexes)
            for (HexClass& h : row) EXPECT_TRUE(h.hextile == 0 || h.hextile == 1);
    }
    EXPECT_EQ(grid->CombatTerrain->GetCombatTerrainForMap(4).size(), 13u);
    // A kind listed several times is the same row each time.
    auto map1 = grid->CombatTerrain->GetCombatTerrainForMap(1);
    EXPECT_EQ(map1[1], map1[3]);
}

// Pinned draws on a 5 x 5 dirt field wall in the hex (2, 2); the repair cuts one way in.
TEST_F(GridTest, AnEnclosedFreeHexIsJoinedByClearingOneWallHex) {
    Build(5, 5);
    // These are the six neighbours of (2, 2). Six obstacles stay within the quota of 25 * 45 / 100
    // = 11, so the whole wall can be laid.
    const std::set<std::pair<int, int>> wall = {{1, 2}, {2, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}};
    // Draws are used up in order: 25 tiles first, then the hexes row by row. A wall hex takes two
    // values, its roll and its obstacle, and any other hex takes one, 100, which misses.
    std::vector<int> pins(25, 0);  // tile draws: the map's only kind
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            if (wall.count({x, y})) pins.insert(pins.end(), {1, 0});  // roll 1 hits, obstacle kind 0
            else pins.push_back(100);
        }
    {
        platform::ScopedPins pinned(pins);
        grid->SetBattleTerrainForMap(2);
    }
    // Six wall hexes less the one cleared leave five. The middle is checked as well, since filling
    // it in would also do away with the pocket.
    EXPECT_EQ(Obstacles(*grid), 5);
    EXPECT_TRUE(FreeHexesConnected(*grid));
    EXPECT_FALSE(grid->CheckForObjectBlock(2, 2));
    for (auto& row : grid->Hexes)
        for (HexClass& h : row)
            if (h.hexobject != -1) {
                EXPECT_TRUE(wall.count({h.posx, h.posy}));
            }
}

TEST_F(GridTest, RoomForUnitsClearsOnlyWhatIsMissing) {
    Build(7, 7);
    auto area = grid->FindHexesForRange(3, 3, 300, false, false, PartyAlignment::none, false, false, false);
    ASSERT_EQ(area.size(), 19u);
    // Two rings hold 1 + 6 + 12 = 19 hexes, so blocking 15 leaves 4 free. Asking for 6 clears two,
    // and asking again changes nothing because the count is already met.
    for (std::size_t i = 0; i < 15; ++i) Block(area[i].x, area[i].y);
    EXPECT_EQ(grid->CountUnobstructedTiles(area), 4);
    grid->ClearRoomForUnits(6, area);
    EXPECT_EQ(grid->CountUnobstructedTiles(area), 6);
    grid->ClearRoomForUnits(6, area);
    EXPECT_EQ(grid->CountUnobstructedTiles(area), 6);

    std::vector<Coords> start = area;
    start.push_back({-1, -1, 4});
    // On a grid 7 wide, x = 7 is just past the edge. Both off-grid entries and the 13 blocked
    // hexes must go, which leaves 6.
    start.push_back({7, 0, 2});
    grid->LoadStartArea(start);
    ASSERT_EQ(start.size(), 6u);
    for (std::size_t i = 1; i < start.size(); ++i) {
        // The lookup compares cells alone, because LoadStartArea sets the ring to 0 while area
        // keeps the rings of the fill.
        auto before = std::find_if(area.begin(), area.end(), [&](const Coords& c) { return c.SameCell(start[i - 1]); });
        auto after = std::find_if(area.begin(), area.end(), [&](const Coords& c) { return c.SameCell(start[i]); });
        EXPECT_LT(before, after);  // same order as the area
        EXPECT_EQ(start[i].r, 0);
    }

    std::vector<Coords> walled = {{0, 0}, {1, 0}};
    Block(0, 0);
    Block(1, 0);
    grid->LoadStartArea(walled);
    EXPECT_TRUE(walled.empty());

    grid->ClearObjectsInArea({{0, 0}, {1, 0}, {-1, -1}});
    EXPECT_EQ(grid->HexAt(0, 0).hexobject, -1);
    EXPECT_EQ(grid->HexAt(1, 0).hexobject, -1);
}
