/*
 * Checks what a map answers about its cells: who may enter, how far a moving circle gets, how
 * coordinates wrap and flip, and which info entries, parties and taverns it holds. The Lake
 * fixture loads one small map and readies the party collision grid for it; IsTileBlocked then
 * combines bounds, loaded flag, fog, tiles and objects with that grid when asked to. CanMoveToPos
 * corrects a position against blocked cells. Other tests build bare maps and layers for queries
 * that need no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "model/ShopDefs.h"
#include "model/ShopsClass.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "platform/Random.h"

namespace {

using Info = MapClass::InfoLayerClass;

// The fixture lake, cells y up:     y=3  o# .  .  .  _      o#: object tile nobody passes
//                                   y=2  .  P  .  oE .      P: ground for the player only
//                                   y=1  .  .  F# _  .      F#: forcepass over a blocking ground
//                                   y=0  .  .  .  .  oP     _: empty; oE object everyone; oP object player only
struct Lake : ::testing::Test {
    // The world has to be declared before the map, and the shared pointers before the references
    // to their parties, because members are initialised in declaration order.
    MapWorld world;
    MapClass& map = world.Lake();
    std::shared_ptr<PartyClass> playerParty = std::make_shared<PartyClass>();
    std::shared_ptr<PartyClass> npcParty = std::make_shared<PartyClass>();
    PartyClass& player = *playerParty;
    PartyClass& npc = *npcParty;
    Lake() {
        player.who = PartyClass::PartyType::player;
        npc.who = PartyClass::PartyType::npc;
        // The grid is set up for this map before a test adds parties. It starts empty, so cases
        // that pass true for parties see only tiles and objects.
        world.engine->PartyCollisionGrid->InitGrid(map);
        world.engine->PartyCollisionGrid->ClearGrid();
    }
};

TEST_F(Lake, WhoMayEnterACell) {
    struct Case {
        const char* what;
        int x, y;
        bool player, npc;  // blocked
    };
    const Case cases[] = {
        {"left of the map", -1, 0, true, true},    {"right of the map", 5, 0, true, true},
        {"above the map", 0, 4, true, true},       {"open ground", 0, 0, false, false},
        {"gid 0", 4, 3, true, true},               {"gid 1", 3, 1, true, true},
        {"forcepass object", 2, 1, false, false},  {"object nobody passes", 0, 3, true, true},
        {"object for everyone", 3, 2, false, false}, {"ground for the player", 1, 2, false, true},
        {"object for the player", 4, 0, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.IsTileBlocked(player, c.x, c.y, true), c.player) << c.what;
        EXPECT_EQ(map.IsTileBlocked(npc, c.x, c.y, true), c.npc) << c.what;
    }
    // Wrapping layers are drawn around; the map still ends.
    map.tilelayer.wraparoundx = true;
    EXPECT_TRUE(map.IsTileBlocked(npc, -1, 0, false));

    map.foglayer->at(0, 0) = 0;
    EXPECT_TRUE(map.IsTileBlocked(player, 0, 0, false)) << "unexplored";
    EXPECT_FALSE(map.IsTileBlocked(npc, 0, 0, false));

    map.loaded(false);
    EXPECT_TRUE(map.IsTileBlocked(npc, 1, 0, false)) << "not loaded";
}

TEST_F(Lake, OtherPartiesBlockOnlyWhenAsked) {
    PartyCollisionGridClass& grid = *world.engine->PartyCollisionGrid;
    auto gone = std::make_shared<PartyClass>();
    grid.AddPartyToGrid(*gone, DVec2(3.5, 2.5), map);
    // The grid must not keep a party alive: once the last pointer is gone its cell is free again,
    // although the grid was not rebuilt.
    gone.reset();
    EXPECT_FALSE(map.IsTileBlocked(npc, 3, 2, true)) << "a party removed since the rebuild";
    auto held = std::make_shared<PartyClass>();
    PartyClass& other = *held;
    grid.AddPartyToGrid(other, DVec2(0.5, 0.5), map);
    grid.AddPartyToGrid(other, DVec2(2.2, 1.9), map);
    grid.AddPartyToGrid(npc, DVec2(1.5, 0.5), map);
    grid.AddPartyToGrid(other, DVec2(-0.5, 0.5), map);  // outside: ignored
    EXPECT_TRUE(map.IsTileBlocked(npc, 0, 0, true));
    EXPECT_FALSE(map.IsTileBlocked(npc, 0, 0, false));
    EXPECT_FALSE(map.IsTileBlocked(npc, 1, 0, true)) << "itself";
    // The other party does stand on (2, 1), as the Debug query below confirms, yet the forcepass
    // object keeps the cell open.
    EXPECT_FALSE(map.IsTileBlocked(npc, 2, 1, true)) << "forcepass opens under a party";
    EXPECT_FALSE(map.CanMoveToTile(npc, Coords(0, 0)));
    EXPECT_TRUE(grid.Debug_IsPartyOnTile(2, 1, map));
    EXPECT_FALSE(grid.Debug_IsPartyOnTile(-1, 0, map));
    EXPECT_EQ(grid.FindCollisionTileForPos(DVec2(9.0, 0.0), map), Coords(-1, -1));
}

TEST_F(Lake, ACircleStopsAtBlockedSidesAndCorners) {
    // r = 0.5. (3, 1) is empty ground, blocked for all.
    struct Case {
        const char* what;
        DVec2 from, to, end;
        std::vector<Coords> blocked;
    };
    // At x 2.7 the circle reaches 3.2, past the edge at 3, so it is set back to 2.5; at 2.4 it
    // ends at 2.9 and is left alone. For the diagonal, y 0.8 reaches 1.3 and so into the row of
    // the blocked cell, while y 0.5 ends exactly at 1.0, and touching does not count.
    const Case cases[] = {
        {"right, 0.3 from the edge", {2.1, 1.5}, {2.7, 1.5}, {2.5, 1.5}, {Coords(3, 1)}},
        {"right, 0.6 from the edge", {2.1, 1.5}, {2.4, 1.5}, {2.4, 1.5}, {}},
        {"left into the map's edge", {0.5, 0.5}, {0.3, 0.5}, {0.5, 0.5}, {Coords(-1, 0)}},
        {"up under a blocked cell", {3.5, 0.4}, {3.5, 0.7}, {3.5, 0.5}, {Coords(3, 1)}},
        {"right along a row, the diagonal above reached", {2.4, 0.8}, {2.6, 0.8}, {2.5, 0.8}, {Coords(3, 1)}},
        {"right along a row at half a cell: no corner", {2.4, 0.5}, {2.6, 0.5}, {2.6, 0.5}, {}},
        {"up beside a column, the diagonal reached", {2.7, 0.4}, {2.7, 0.7}, {2.7, 0.5}, {Coords(3, 1)}},
    };
    for (const Case& c : cases) {
        const MapClass::MoveCheck m = map.CanMoveToPos(npc, c.to, c.from);
        EXPECT_NEAR(m.correctedpos.x, c.end.x, 1e-6) << c.what;
        EXPECT_NEAR(m.correctedpos.y, c.end.y, 1e-6) << c.what;
        EXPECT_EQ(m.blockedAt, c.blocked) << c.what;
    }
}

TEST(MapLayerWrap, IntegersAndDoublesComeIntoRange) {
    // Values more than one width away have to come in too: -25 is raised by three widths of 10 to
    // 5, and -12.5 by two to 7.5. A bare % would give -5 for the first, since it keeps the sign of
    // its left side.
    const std::pair<int, int> ints[] = {{-1, 9}, {10, 0}, {-10, 0}, {-25, 5}, {23, 3}, {4, 4}};
    for (auto [c, want] : ints) EXPECT_EQ(MapLayerClass::WrapCoord(c, 10), want) << c;
    const std::pair<double, double> doubles[] = {{-0.5, 9.5}, {10.25, 0.25}, {-12.5, 7.5}, {3.5, 3.5}};
    for (auto [c, want] : doubles) EXPECT_DOUBLE_EQ(MapLayerClass::WrapCoord(c, 10), want) << c;

    MapLayerClass l;
    EXPECT_EQ(l.GetTileAt(0, 0), -1) << "unused";
    l.Create(3, 2);
    l.SetTileAt(6, 2, 1, false);
    l.SetTileAt(9, 3, 1, false);  // outside: nothing
    EXPECT_EQ(l.GetTileAt(-1, 1), -1);
    l.wraparoundx = true;
    EXPECT_EQ(l.GetTileAt(-1, 1), 6);
    EXPECT_EQ(l.GetTileAt(5, 1), 6);
    EXPECT_EQ(l.GetTileAt(2, 2), -1) << "y does not wrap";
}

TEST(MapCells, FlipTwiceGivesThePositionBack) {
    MapClass m;
    m.mapheight = 30;
    // The flip is height - 1 - y, so 17 on a map of 30 rows becomes 12, and doing it again gives
    // 17.
    EXPECT_EQ(m.FlipYAxis(DVec2(12, 17)), DVec2(12, 12));
    EXPECT_EQ(m.FlipYAxis(m.FlipYAxis(DVec2(1.25, 3.5))), DVec2(1.25, 3.5));

    // A party placed in map-file rows of the current map.
    MapWorld world;
    // SetMapPos with true flips by the height of the current map, so the map number and its height
    // are set before the call. With false the position is stored as given.
    world.engine->SaveData->currentmap = 3;
    world.Map(3).mapheight = 30;
    PartyClass p;
    p.SetMapPos(DVec2(12, 17), true);
    EXPECT_EQ(p.GetMapPos(), DVec2(12, 12));
    p.SetMapPos(DVec2(12, 17), false);
    EXPECT_EQ(p.GetMapPos(), DVec2(12, 17));
}

TEST_F(Lake, InfoObjectsOnCellsLaterEntriesWin) {
    MapInfoGridClass grid;
    grid.InitGrid(map);
    struct Case {
        int x, y, entry;
    };
    const Case cases[] = {{0, 2, 0}, {2, 0, 1}, {3, 0, 2}, {4, 3, -1}, {1, 1, -1}, {-1, 0, -1}, {5, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(grid.GetInfoForMapTile(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST_F(Lake, SwitchTilesChangeOnlyCellsThatHaveOne) {
    map.TriggerSwitch(2, 1);
    EXPECT_EQ(map.GetObjectAt(2, 1), 8);
    map.TriggerSwitch(3, 2);
    EXPECT_EQ(map.GetObjectAt(3, 2), 6);
    map.TriggerSwitch(-1, 9);
    EXPECT_EQ(map.GetTileAt(-1, 0), -1);
}

TEST(MapParties, DeadPartiesLeaveEvenSideBySide) {
    MapClass m;
    auto empty = std::make_shared<PartyClass>();
    m.AddPartyToMap(PartyOf(2, true));
    // 3 and 4 stand next to each other in the list: a loop that erased 3 and then stepped on would
    // pass over 4. The party without members counts as dead too.
    m.AddPartyToMap(PartyOf(3, false));
    m.AddPartyToMap(PartyOf(4, false));
    m.AddPartyToMap(empty);
    m.AddPartyToMap(PartyOf(5, true));
    m.CheckForMapForDeadParties();
    std::vector<int> ids;
    for (const auto& p : m.GetUnitGroups()) ids.push_back(p->UniqueID);
    EXPECT_EQ(ids, (std::vector<int>{2, 5}));
    EXPECT_EQ(m.GetPartyWithIDOf(5), m.GetUnitGroups()[1]);
    EXPECT_EQ(m.GetPartyWithIDOf(3), nullptr);
    m.DeletePartyFromMap(nullptr);
    EXPECT_EQ(m.GetUnitGroups().size(), 2u);
}

TEST(MapParties, UnusedIdsAndRandomPicks) {
    struct Case {
        std::vector<int> ids;
        int unused;
    };
    // The result is the highest id plus one, so gaps are not filled: 2, 7, 3 gives 8. Without
    // parties it is -1.
    const Case cases[] = {{{}, -1}, {{2, 7, 3}, 8}, {{-1}, 0}, {{0, 0}, 1}};
    for (const Case& c : cases) {
        MapClass m;
        for (int id : c.ids) m.AddPartyToMap(PartyOf(id, true));
        EXPECT_EQ(m.GetUnusedUniqueID(), c.unused);
    }
    MapClass m;
    EXPECT_EQ(m.GetRandomPartyWithIDAboveZero(), 0);
    m.AddPartyToMap(PartyOf(0, true));
    m.AddPartyToMap(PartyOf(6, true));
    EXPECT_EQ(m.GetRandomPartyWithIDAboveZero(), 6);
}

TEST_F(Lake, RandomInfoAndTheTavern) {
    const Info none = map.GetRandomInfoOfType(Info::InfoType::portal);
    EXPECT_EQ(none.type, Info::InfoType::none);
    EXPECT_EQ(none.tile_width, 0);
    // Asking for a missing type hands back a blank entry and must not add one to the layer.
    EXPECT_EQ(map.infolayer.size(), 4u);
    {
        platform::ScopedPins pins({0});
        EXPECT_EQ(map.GetRandomInfoOfType(Info::InfoType::sign).index, 12);
    }

    ShopsClass shops;
    EXPECT_EQ(map.GetTavernOnMap(shops), 0);
    shops.ShopList[4].type = ShopDefs::TYPE_TAVERN;
    EXPECT_EQ(map.GetTavernOnMap(shops), 4);
    // The result is 0 unless an info entry points to a shop whose type is tavern. An index of 500
    // has to be rejected before it is used on ShopList.
    map.infolayer[1]->index = 500;  // damaged: not a shop of the list
    EXPECT_EQ(map.GetTavernOnMap(shops), 0);
}

}  // namespace
