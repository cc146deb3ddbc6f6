/*
 * Checks how map and tileset files become a MapClass and a TileLUTCLass, and what is left behind
 * when a file is bad. One test reads the full Lake fixture and compares layers, info entries,
 * parties and tile rules. The others feed short JSON texts through MapWorld::Read or ReadTileset.
 * The return value of a map read does not report success, so the tests ask loaded() and the
 * captured log. Tile rules sit in a table owned by the world and outlive a single map read, which
 * the tests on missing tilesets and repeated loads rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapFixture.h"

namespace {

using Info = MapClass::InfoLayerClass;
using Pass = TileLUTCLass::PassType;

// The log is captured before Lake() because the load itself writes the lines checked here. The
// expected values below are those of the fixture file, so a change to that file must be matched in
// these tables.
TEST(MapReader, TheFixtureFillsEveryLayerFlippedByTheGidRule) {
    MapWorld world;
    platform::Log::Capture log;
    MapClass& m = world.Lake();
    ASSERT_TRUE(m.loaded()) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_TRUE(log.contains("Map Maps/Lake/Lake loaded successfully!"));
    EXPECT_EQ(m.mapwidth, 5);
    EXPECT_EQ(m.mapheight, 4);
    EXPECT_TRUE(m.is_town);
    EXPECT_EQ(m.town_name, "Lake");
    EXPECT_EQ(m.town_x, 2);
    EXPECT_EQ(m.town_y, 1);

    // First row of the file is the top row; gid 0 and 1 are empty; gid g is tile g - 1.
    struct Cell {
        const MapLayerClass& layer;
        int x, y, tile;
    };
    // Cells are x, y, expected tile, with y counted up from the bottom. On this map of four rows
    // the file's first row is therefore y 3, while on the water layer, which has two rows, it is y
    // 1. An expected 0 stands for both gid 0 and gid 1.
    const Cell cells[] = {
        {m.tilelayer, 0, 0, 1},  {m.tilelayer, 4, 3, 0},  {m.tilelayer, 3, 1, 0},  {m.tilelayer, 1, 2, 3},
        {m.tilelayer, 2, 1, 2},  {m.objectlayer, 0, 3, 7}, {m.objectlayer, 2, 1, 5}, {m.objectlayer, 4, 0, 3},
        {m.waterlayer, 0, 1, 4}, {m.waterlayer, 2, 0, 4}, {m.waterlayer, 1, 1, 0},  {m.b_scrolllayer, 0, 0, 8},
        {m.frontlayer, 4, 3, 0}, {m.f_scrolllayer, 0, 0, 7},
    };
    for (const Cell& c : cells) EXPECT_EQ(c.layer.GetTileAt(c.x, c.y), c.tile) << c.x << "," << c.y;
    // "SizeX" and "SizeY" size the layer; the data keeps the stride of "width".
    EXPECT_EQ(m.waterlayer.width(), 3);
    EXPECT_EQ(m.waterlayer.height(), 2);
    EXPECT_TRUE(m.waterlayer.wraparoundx);
    EXPECT_FALSE(m.waterlayer.wraparoundy);
    EXPECT_EQ(m.b_scrolllayer.moveovertimeX, 0.5);
    EXPECT_EQ(m.b_scrolllayer.scrollspeedx, 0.25);
    EXPECT_EQ(m.b_scrolllayer.scrollspeedy, 1.0);
    EXPECT_TRUE(m.f_scrolllayer.wraparoundx && m.f_scrolllayer.wraparoundy);
    EXPECT_EQ(m.f_scrolllayer.moveovertimeY, -1.5);
    EXPECT_TRUE(m.frontlayer.used());
    ASSERT_TRUE(m.foglayer.has_value());
    EXPECT_TRUE(m.CanSeeTile(4, 3));

    // "y" is the bottom edge; fractions are cut; a missing size covers nothing.
    struct Entry {
        Info::InfoType type;
        int index, x, y, w, h;
    };
    // Entries are compared by position, so they must stay in the order of the file. The last one
    // has no size and is still kept in the list with its cell, at width and height 0.
    const Entry entries[] = {
        {Info::InfoType::newmap, 2, 0, 2, 1, 1},
        {Info::InfoType::shop, 4, 2, 0, 2, 1},
        {Info::InfoType::chest, 0, 3, 0, 1, 1},
        {Info::InfoType::sign, 12, 4, 3, 0, 0},
    };
    ASSERT_EQ(m.infolayer.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const Info& got = *m.infolayer[i];
        const Entry& e = entries[i];
        EXPECT_EQ(got.type, e.type) << i;
        EXPECT_EQ(got.index, e.index) << i;
        EXPECT_EQ(got.tile_locx, e.x) << i;
        EXPECT_EQ(got.tile_locy, e.y) << i;
        EXPECT_EQ(got.tile_width, e.w) << i;
        EXPECT_EQ(got.tile_height, e.h) << i;
    }
    // The target position of an exit keeps its fraction, unlike the entry's own cell, which is cut
    // to whole tiles.
    EXPECT_EQ(m.infolayer[0]->mapx, 3.5f);
    EXPECT_EQ(m.infolayer[0]->mapy, 7.0f);
    EXPECT_EQ(m.infolayer[2]->locked, 30);
    EXPECT_EQ(m.infolayer[2]->mapevent, 9);

    // Unnumbered parties count from 2 ("#" 0 too); alignment 3 alone makes an enemy; parties stand
    // at the bottom edge of their cell, half a cell right.
    struct Unit {
        int id;
        PartyClass::PartyType who;
        PartyAlignment side;
        DVec2 pos;
    };
    // The explicit number 7 does not move the counter: the unnumbered parties around it get 2 and
    // 3. Unlike info entries, parties keep the fraction of x: 96.5 / 32 + 0.5 is 3.515625. That
    // value is exact in binary, so comparing positions with == is sound.
    const Unit units[] = {
        {2, PartyClass::PartyType::npc, PartyAlignment::friend_, {2.5, 2.0}},
        {7, PartyClass::PartyType::enemy, PartyAlignment::enemy, {1.5, 0.0}},
        {3, PartyClass::PartyType::npc, PartyAlignment::ally, {96.5f / 32.0f + 0.5f, 1.0}},
    };
    const auto& parties = m.GetUnitGroups();
    ASSERT_EQ(parties.size(), std::size(units));
    for (std::size_t i = 0; i < std::size(units); ++i) {
        EXPECT_EQ(parties[i]->UniqueID, units[i].id) << i;
        EXPECT_EQ(parties[i]->who, units[i].who) << i;
        EXPECT_EQ(parties[i]->alignment, units[i].side) << i;
        EXPECT_EQ(parties[i]->mappos, units[i].pos) << i;
    }
    EXPECT_EQ(parties[0]->Dialog, 3);
    EXPECT_EQ(parties[1]->AI.type, PartyAIClass::AIType::wander);
    EXPECT_EQ(parties[1]->distance, 2.5f);
    EXPECT_EQ(parties[1]->Quest, 4);
    EXPECT_EQ(parties[1]->MeetEvent, 11);
    EXPECT_TRUE(log.contains("finished loading the UNIT array, groups = 3"));

    // Tile rules: a tile described twice keeps the later description.
    const TileLUTCLass& t = world.Tiles();
    // Nine tiles give the valid indices 0 to 8. Tile 7 lies inside the table without a description
    // and blocks everyone by default; 9 and -1 lie outside and still answer with a default tile
    // instead of failing.
    EXPECT_EQ(t.TileCount(), 9);
    EXPECT_EQ(t.tilewidth, 32);
    EXPECT_EQ(t.Tile(1).Pass, Pass::everyone);
    EXPECT_EQ(t.Tile(3).Pass, Pass::player);
    EXPECT_EQ(t.Tile(4).Water, TileLUTCLass::WaterType::deep);
    EXPECT_EQ(t.Tile(5).Pass, Pass::forcepass);
    EXPECT_EQ(t.Tile(5).SwitchTile, 8);
    ASSERT_EQ(t.Tile(5).FrameArray.size(), 3u);
    EXPECT_EQ(t.Tile(5).FrameArray[0].Seconds, 0.25f);
    EXPECT_EQ(t.Tile(5).FrameArray[1].Tile, 8);
    EXPECT_EQ(t.Tile(7).Pass, Pass::noone) << "not described";
    EXPECT_EQ(t.Tile(9).Pass, Pass::noone) << "outside the table";
    EXPECT_EQ(t.Tile(-1).FrameArray.size(), 0u);
    EXPECT_TRUE(log.contains("End Loading TileLUT Success =True"));
}

// A map file of one tile layer (and what extra follows), for the edge cases.
std::string MapText(const std::string& tileLayer, const std::string& extra = "", const std::string& props = "") {
    // Both optional parts are pasted in as they are, so the caller supplies the commas: extra
    // begins with one, since it follows the tile layer inside the array, and props ends with one,
    // since it stands before "layers".
    return R"({"tilesets":[{"source":"LakeTiles.json"}],)" + props + R"("layers":[)" + tileLayer + extra + "]}";
}

// A check that the log holds a line.
std::function<void(const MapClass&, const platform::Log::Capture&)> Says(std::string line) {
    // The line is captured by value because the check runs after this function has returned and
    // its parameter is gone.
    return [line](const MapClass&, const platform::Log::Capture& log) { EXPECT_TRUE(log.contains(line)) << line; };
}

TEST(MapReader, EdgeCasesOfTheFile) {
    // Ten rows make the flip of y easy to follow in the cases below. The data is empty, which is
    // allowed, since cells past the end of the data read 0.
    const std::string tenRows = R"({"name":"Tile_Layer","width":2,"height":10,"data":[]})";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        std::function<void(const MapClass&, const platform::Log::Capture&)> check;
    };
    // Each case gives the text, whether the map must end up loaded, and an optional further check.
    // The limits differ by field: 2147483648 is one too many for a width, which must fit a signed
    // 32-bit number, yet the gid 2147483651 is accepted. It is 2^31 + 3, so its low 16 bits are 3,
    // which is tile 2.
    const Case cases[] = {
        {"SizeX below width takes the start of each row",
         MapText(R"({"name":"Tile_Layer","width":3,"height":2,"data":[2,3,4,5,6,7],
                    "properties":[{"name":"SizeX","value":2}]})"),
         true,
         [](const MapClass& m, const auto&) {
             // The row stride stays at the file's width of 3. The top row 2, 3, 4 gives tiles 1
             // and 2 at y 1, and the bottom row starts at the fourth number, 5, which is tile 4.
             EXPECT_EQ(m.mapwidth, 2);
             EXPECT_EQ(m.tilelayer.GetTileAt(0, 1), 1);
             EXPECT_EQ(m.tilelayer.GetTileAt(1, 1), 2);
             EXPECT_EQ(m.tilelayer.GetTileAt(0, 0), 4);
         }},
        {"SizeX above width reads on into the next row, and past the data reads 0",
         MapText(R"({"name":"Tile_Layer","width":2,"height":2,"data":[2,3,4,5],
                    "properties":[{"name":"SizeX","value":3},{"name":"SizeX","value":3}]})"),
         true,
         [](const MapClass& m, const auto&) {
             // The stride is still 2, so rows start at numbers 0 and 2 of the data while three are
             // taken from each. The top row reads 2, 3, 4 and the bottom row 4, 5 and nothing,
             // which gives tiles 3, 4 and 0.
             EXPECT_EQ(m.tilelayer.GetTileAt(2, 1), 3);
             EXPECT_EQ(m.tilelayer.GetTileAt(0, 0), 3);
             EXPECT_EQ(m.tilelayer.GetTileAt(1, 0), 4);
             EXPECT_EQ(m.tilelayer.GetTileAt(2, 0), 0);
         }},
        {"no height and no SizeY fails the read", MapText(R"({"name":"Tile_Layer","width":2,"data":[2,2]})"), false,
         [](const MapClass&, const auto& log) { EXPECT_TRUE(log.contains("Maps/Lake/Lake failed to load")); }},
        {"no width and no SizeX fails the read", MapText(R"({"name":"Tile_Layer","height":2,"data":[2,2]})"), false,
         nullptr},
        {"a negative size fails the read", MapText(R"({"name":"Tile_Layer","width":-4,"height":2})"), false, nullptr},
        {"a size past the reader's bound fails the read",
         MapText(R"({"name":"Tile_Layer","width":100000,"height":100000})"), false, nullptr},
        {"height 0 is made and reads no data", MapText(R"({"name":"Tile_Layer","width":2,"height":0,"data":[5]})"),
         true, [](const MapClass& m, const auto&) { EXPECT_EQ(m.mapheight, 0); }},
        {"no Tile_Layer fails the read and names the layer",
         MapText(R"({"name":"Water_Layer","width":1,"height":1})"), false,
         [](const MapClass&, const auto& log) { EXPECT_TRUE(log.contains("Layer Tile_Layer NOT FOUND")); }},
        {"a missing layer stays unused",
         MapText(tenRows), true,
         [](const MapClass& m, const auto& log) {
             EXPECT_TRUE(log.contains("Layer Front_Layer NOT FOUND"));
             EXPECT_FALSE(m.frontlayer.used());
             // An unused layer answers -1, which keeps it apart from an empty cell of a layer that
             // exists, where the answer is 0.
             EXPECT_EQ(m.frontlayer.GetTileAt(0, 0), -1);
         }},
        {"an info object at y 64 on ten rows starts on row 8, and one without a height covers nothing",
         MapText(tenRows, R"(,{"name":"Info_Layer","objects":[{"x":32,"y":64,"width":32}]})"), true,
         [](const MapClass& m, const auto&) {
             ASSERT_EQ(m.infolayer.size(), 1u);
             // 64 / 32 is two rows down from the top, and 10 - 2 gives row 8.
             EXPECT_EQ(m.infolayer[0]->tile_locy, 8);
             EXPECT_EQ(m.infolayer[0]->tile_locx, 1);
             EXPECT_EQ(m.infolayer[0]->tile_height, 0);
         }},
        {"a unit at 64, 64 on ten rows stands at 2.5, 8",
         MapText(tenRows, R"(,{"name":"Unit_Layer","objects":[{"x":64,"y":64}]})"), true,
         [](const MapClass& m, const auto&) {
             ASSERT_EQ(m.GetUnitGroups().size(), 1u);
             // x is 64 / 32 plus the half cell, 2.5; y is 10 - 64 / 32, with no half cell added.
             EXPECT_EQ(m.GetUnitGroups()[0]->mappos, DVec2(2.5, 8.0));
             EXPECT_EQ(m.GetUnitGroups()[0]->UniqueID, 2);
         }},
        {"map properties with fewer than four leave the rest",
         MapText(tenRows, "", R"("properties":[{"value":true},{"value":"Gulch"}],)"), true,
         [](const MapClass& m, const auto&) {
             // These properties carry no names: they are taken by position, first the town flag,
             // then the town name, then town_x. With only two given, town_x keeps its 0.
             EXPECT_TRUE(m.is_town);
             EXPECT_EQ(m.town_name, "Gulch");
             EXPECT_EQ(m.town_x, 0);
         }},
        {"a unit far past any map fails the read",
         MapText(tenRows, R"(,{"name":"Unit_Layer","objects":[{"x":1e30,"y":64}]})"), false,
         [](const MapClass&, const auto& log) { EXPECT_TRUE(log.contains("x is out of range")); }},
        {"text that does not parse", "{\"layers\": [", false, nullptr},
        // Numbers: narrowed to their field when a field can hold them, refused when none can.
        {"a gid past 32 bits fails the read and names the entry",
         MapText(R"({"name":"Tile_Layer","width":2,"height":1,"data":[2,1e20]})"), false,
         Says("Tile_Layer data entry 1 1e+20 is out of range")},
        {"a gid with a fraction fails the read",
         MapText(R"({"name":"Tile_Layer","width":1,"height":1,"data":[2.5]})"), false,
         Says("Tile_Layer data entry 0 2.5 is not an integer")},
        {"a gid with the editor's flip bits is kept to 16 bits",
         MapText(R"({"name":"Tile_Layer","width":1,"height":1,"data":[2147483651]})"), true,
         [](const MapClass& m, const auto&) { EXPECT_EQ(m.tilelayer.GetTileAt(0, 0), 2); }},
        {"a width past 32 bits fails the read", MapText(R"({"name":"Tile_Layer","width":2147483648,"height":1})"),
         false, Says("Tile_Layer width 2147483648 is out of range")},
        {"a SizeY with a fraction fails the read",
         MapText(R"({"name":"Tile_Layer","width":1,"height":1,"properties":[{"name":"SizeY","value":1.5}]})"), false,
         Says("Tile_Layer SizeY 1.5 is not an integer")},
        {"a width times height past 32 bits fails the read",
         MapText(R"({"name":"Tile_Layer","width":65536,"height":65536})"), false,
         Says("layer Tile_Layer of 65536 by 65536 cells passes the bound of 1048576 cells")},
        {"no columns but rows past the bound fail the read",
         MapText(R"({"name":"Tile_Layer","width":0,"height":2000000})"), false,
         Says("layer Tile_Layer of 0 by 2000000 cells passes the bound")},
        {"a long narrow layer within the bound is read",
         MapText(R"({"name":"Tile_Layer","width":3000,"height":2,"data":[3]})"), true,
         [](const MapClass& m, const auto&) {
             // The bound is on the number of cells, not on one side alone: 3000 by 2 is 6000 cells
             // and passes. The two cases before this one show why a plain product is not enough:
             // 65536 by 65536 is 2^32, which wraps to 0 in 32 bits, and 0 by 2000000 is 0 cells
             // whatever the rows.
             EXPECT_EQ(m.mapwidth, 3000);
             EXPECT_EQ(m.tilelayer.GetTileAt(0, 1), 2);
         }},
        {"a unit property past 32 bits fails the read",
         MapText(tenRows, R"(,{"name":"Unit_Layer","objects":[{"properties":[{"name":"Group","value":1e20}]}]})"),
         false, Says("Unit_Layer property Group 1e+20 is out of range")},
        {"a unit property the reader does not know may hold any number",
         MapText(tenRows, R"(,{"name":"Unit_Layer","objects":[{"properties":[{"name":"note","value":0.5}]}]})"), true,
         nullptr},
        {"an info property with a fraction fails the read",
         MapText(tenRows, R"(,{"name":"Info_Layer","objects":[{"properties":[{"name":"index","value":3.5}]}]})"),
         false, Says("Info_Layer property index 3.5 is not an integer")},
        {"an info property past its field but within 32 bits is narrowed",
         MapText(tenRows, R"(,{"name":"Info_Layer","objects":[{"properties":[{"name":"mapevent","value":65539}]}]})"),
         true,
         [](const MapClass& m, const auto&) {
             ASSERT_EQ(m.infolayer.size(), 1u);
             // The field keeps 16 bits, so 65539 - 65536 leaves 3.
             EXPECT_EQ(m.infolayer[0]->mapevent, 3);
         }},
        {"a town cell past 32 bits fails the read",
         MapText(tenRows, "", R"("properties":[{"value":true},{"value":"Gulch"},{"value":1e10}],)"), false,
         Says("town_x 10000000000 is out of range")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world, log and map for each case, so neither a tile table nor a log line from an
        // earlier case can satisfy a check.
        MapWorld world;
        platform::Log::Capture log;
        MapClass m;
        // True for the failing cases as well: it says that a read was attempted, not that it
        // worked. The closing log line is likewise expected either way.
        EXPECT_TRUE(world.Read(m, c.text));
        EXPECT_EQ(m.loaded(), c.loads);
        EXPECT_TRUE(log.contains("End Loading Map"));
        if (!c.loads) {
            EXPECT_TRUE(log.contains("Maps/Lake/Lake failed to load "));
        }
        // Cases with nullptr have no further check, and calling an empty std::function would
        // throw.
        if (c.check) c.check(m, log);
    }
}

TEST(MapReader, MissingFilesAreLoggedAndLeaveTheMapUnread) {
    MapWorld world;
    platform::Log::Capture log;
    // No fixture holds map 1.
    EXPECT_TRUE(world.Map(1).LoadFromTMX(1));
    // LoadFromTMX returned true just above although no file was found, so only loaded() tells that
    // the map was not read.
    EXPECT_FALSE(world.Map(1).loaded());
    for (const char* line : {"Load map 1 from disk START", "Loading Map From File Path = Maps/MountainTown/MountainTown",
                             "Maps/MountainTown/MountainTown not found!", "Maps/MountainTown/MountainTown failed to load",
                             "End Loading Map"})
        EXPECT_TRUE(log.contains(line)) << line;

    // A missing tileset keeps the table read before it.
    world.Lake();
    // Drops the lines of the Lake load, so what is checked next can only come from the read below.
    log.clear();
    MapClass m;
    world.Read(m, R"({"tilesets":[{"source":"Gone.json"}],"layers":[{"name":"Tile_Layer","width":1,"height":1}]})");
    EXPECT_TRUE(log.contains("Maps/Lake/Gone not found!"));
    EXPECT_TRUE(log.contains("End Loading TileLUT Success =False"));
    EXPECT_EQ(world.Tiles().TileCount(), 9);
    // A tileset that cannot be found does not fail the map: the layer is read and the map counts
    // as loaded, using the nine tiles already in the table.
    EXPECT_TRUE(m.loaded());
}

// Once a map is loaded, a second call returns false and leaves its contents alone, but still
// brings back the tile table.
TEST(MapReader, ALoadedMapReadsOnlyItsTileset) {
    MapWorld world;
    MapClass& m = world.Lake();
    // Emptied by hand to reveal a second parse, which would fill the list again from the file. The
    // table is reset for the opposite reason: its nine tiles can only return if the tileset is
    // read again.
    m.infolayer.clear();
    world.Tiles().Tiles.reset();
    EXPECT_FALSE(m.LoadFromTMX(4));
    EXPECT_TRUE(m.infolayer.empty());
    EXPECT_EQ(world.Tiles().TileCount(), 9);
}

TEST(MapReader, AFailedReadLeavesNoInfoEntriesForTheNextAttempt) {
    MapWorld world;
    // The first object is good and is stored before the second one, with x far out of range, fails
    // the read. Each attempt therefore leaves one entry behind.
    const std::string text = MapText(R"({"name":"Tile_Layer","width":2,"height":2})",
                                     R"(,{"name":"Info_Layer","objects":[{"x":0,"y":32},{"x":1e12}]})");
    MapClass m;
    world.Read(m, text);
    world.Read(m, text);
    EXPECT_FALSE(m.loaded());
    // Two attempts still give one entry, because a new read starts from an empty list. Without
    // that, a map retried after a failure would collect duplicates, here 2.
    EXPECT_EQ(m.infolayer.size(), 1u);
}

TEST(TilesetReader, DamagedTilesetsFailTheirReadAndKeepWhatCameBefore) {
    MapWorld world;
    struct Case {
        const char* text;
        int tiles;  // left in the table; -1 none
        const char* line;
    };
    // The point of failure decides what remains. A bad tile count, tile width or tile height is
    // refused before a table exists, hence -1. Damage in a tile's id, properties or animation
    // comes after the table was sized from the count, so it stays at full size. The count has a
    // bound of its own: 100000000 would fit 32 bits and is refused all the same.
    const Case cases[] = {
        {R"({"tilecount":3,"tiles":[{"id":1,"properties":[{"name":"Pass","value":1}]},{"id":3}]})", 3,
         "tile id 3 is not below the tile count 3"},
        {R"({"tilecount":-2})", -1, "tilecount -2 is out of range"},
        {R"({"tilecount":100000000})", -1, "tilecount 100000000 is out of range"},
        {R"({"tilecount":2,"tiles":[{"id":-1}]})", 2, "tile id -1 is not below the tile count 2"},
        {R"({"tilecount":2,"tiles":[{"id":1e20}]})", 2, "tile id 1e+20 is out of range"},
        {R"({"tilecount":2,"tilewidth":2147483648})", -1, "tilewidth 2147483648 is out of range"},
        {R"({"tilecount":2,"tileheight":-3000000000})", -1, "tileheight -3000000000 is out of range"},
        {R"({"tilecount":2.5})", -1, "tilecount 2.5 is not an integer"},
        {R"({"tilecount":2,"tiles":[{"id":1,"properties":[{"name":"Pass","value":0.5}]}]})", 2,
         "tile 1 Pass 0.5 is not an integer"},
        {R"({"tilecount":2,"tiles":[{"id":1,"animation":[{"tileid":0,"duration":1e20}]}]})", 2,
         "tile 1 duration 1e+20 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::Log::Capture log;
        TileLUTCLass t;
        // Unlike the map reads above, the return value here does report failure.
        EXPECT_FALSE(t.ReadTileset(std::string(c.text), "Maps/Lake/", "X", nullptr));
        // Tiles is optional, so the count is asked for only when a table exists.
        EXPECT_EQ(t.Tiles.has_value() ? t.TileCount() : -1, c.tiles);
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains("Maps/Lake/ failed to load"));
        EXPECT_TRUE(log.contains("End Loading TileLUT Success =False"));
    }
    // Reads the first case again into a fresh table: tile 1 is described before the bad id 3, so
    // its Pass value of 1 must have been kept.
    TileLUTCLass t;
    t.ReadTileset(std::string(cases[0].text), "Maps/Lake/", "X", nullptr);
    EXPECT_EQ(t.Tile(1).Pass, Pass::everyone) << "read before the damage";
}

}  // namespace
