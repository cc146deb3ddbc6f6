// The content check of the four game maps: each is read by the game's reader with its generated
// tileset and must keep the rules the overworld relies on. Rules, not coordinates: a map may be
// redrawn freely as long as these hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/ShopDefs.h"
#include "overworld/GameMaps.h"

namespace {

using Info = MapClass::InfoLayerClass;
using IT = Info::InfoType;
using Pass = TileLUTCLass::PassType;

// A role's position in kTileRoles is its tile id. An unknown name fails the test but lets it go on
// with -1, which matches no placed tile because ids below 1 count as empty.
int RoleId(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(assetgen::kTileRoles)); ++i)
        if (name == assetgen::kTileRoles[i].name) return i;
    ADD_FAILURE() << "no tile role " << name;
    return -1;
}

// Meant for failure messages, so an id outside the table gives "?" instead of reading past its
// end.
std::string RoleName(int id) {
    return id >= 0 && id < static_cast<int>(std::size(assetgen::kTileRoles)) ? assetgen::kTileRoles[id].name : "?";
}

// The far edges are exclusive: an entry at column 4 with width 2 covers columns 4 and 5. An entry
// with zero width or height, such as a spawn point, covers nothing.
bool Covers(const Info& e, int x, int y) {
    return x >= e.tile_locx && x < e.tile_locx + e.tile_width && y >= e.tile_locy && y < e.tile_locy + e.tile_height;
}

// Point entries cover no cell, so a cell holding just a spawn point still counts as outside.
bool InAnyRect(const MapClass& m, int x, int y) {
    for (const auto& e : m.infolayer)
        if (Covers(*e, x, y)) return true;
    return false;
}

// Passability depends on who walks, so a throwaway party carries the type. It has no members and
// is not added to the map.
bool Walkable(const MapClass& m, PartyClass::PartyType who, int x, int y) {
    PartyClass p;
    p.who = who;
    return !m.IsTileBlocked(p, x, y, false);
}

// The result holds the map's own entries, in the map's order, not copies of them.
std::vector<std::shared_ptr<Info>> OfType(const MapClass& m, IT t) {
    std::vector<std::shared_ptr<Info>> out;
    for (const auto& e : m.infolayer)
        if (e->type == t) out.push_back(e);
    return out;
}

// The cell a start point in map-file rows puts the party on.
Coords ArrivalCell(const MapClass& m, double mapx, double mapy) {
    // File rows run downward and map rows upward, so y is flipped with this map's height before
    // the position is cut to a cell. For an exit, m must therefore be the target map, not the one
    // the exit stands on.
    return m.FlipYAxis(DVec2(mapx, mapy)).ToCoords();
}

// Where the party can be on arriving: the new game's start and every exit's arrival.
std::vector<Coords> Arrivals(GameMaps& g, int n) {
    std::vector<Coords> out;
    // Map 1 is also where a new game begins, at the middle of file cell (12, 16). No exit states
    // that point, so it is given here.
    if (n == 1) out.push_back(ArrivalCell(g.Map(1), 12.5, 16.5));
    for (const int from : GameMaps::kMaps)
        for (const auto& e : OfType(g.Map(from), IT::newmap))
            if (e->index == n) out.push_back(ArrivalCell(g.Map(n), e->mapx, e->mapy));
    return out;
}

// Cells the player's party reaches on foot from the arrivals, without stepping on an exit or a
// shop door (those end the walk).
std::set<std::pair<int, int>> Reach(GameMaps& g, int n) {
    // A breadth-first flood in four directions. Arrivals are taken as reached without asking
    // whether they are walkable, which another test checks. There is no bounds test, so the flood
    // relies on the map to block it at its edges.
    const MapClass& m = g.Map(n);
    std::set<std::pair<int, int>> seen;
    std::deque<Coords> todo;
    for (const Coords c : Arrivals(g, n)) {
        // Two exits may arrive on the same cell. It is then queued twice, which costs a little
        // time but leaves the set unchanged.
        seen.insert({c.x, c.y});
        todo.push_back(c);
    }
    while (!todo.empty()) {
        const Coords c = todo.front();
        todo.pop_front();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = c.x + dx, y = c.y + dy;
            if (seen.count({x, y}) || !Walkable(m, PartyClass::PartyType::player, x, y)) continue;
            // The cell is recorded before the check for an exit or door, so an exit counts as
            // reached although the walk does not go on from it.
            seen.insert({x, y});
            bool ends = false;
            for (const auto& e : m.infolayer)
                if ((e->type == IT::newmap || e->type == IT::shop) && Covers(*e, x, y)) ends = true;
            if (!ends) todo.push_back(Coords(x, y, 0));
        }
    }
    return seen;
}

// Chests, signs and parties may stand on cells that cannot be entered, so a reached neighbour is
// enough. Diagonal neighbours do not count.
bool ReachedOrBeside(const std::set<std::pair<int, int>>& reach, int x, int y) {
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (reach.count({x + dx, y + dy})) return true;
    return false;
}

// Returns a pointer into the object, or null when the property is absent. The pointer is good only
// while the caller's json lives, which is why the tests keep the file in a local variable.
const nlohmann::json* Property(const nlohmann::json& object, const char* name) {
    if (!object.contains("properties")) return nullptr;
    for (const auto& p : object["properties"])
        if (p["name"] == name) return &p["value"];
    return nullptr;
}

// The static null value gives the returned reference something to refer to after the call when no
// layer has the name.
const nlohmann::json& Layer(const nlohmann::json& file, const char* name) {
    for (const auto& l : file["layers"])
        if (l["name"] == name) return l;
    static const nlohmann::json none;
    return none;
}

}  // namespace

// Compares the raw file with what the reader made of it. The file is checked first, because a
// wrong tileset or tile number there would make the later checks on the loaded map hard to read.
TEST(GameMaps, EachReadsWholeInTheEditorsLayoutWithNothingForTheCheckToMend) {
    GameMaps g;
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        const nlohmann::json file = GameMaps::File(n);
        // File gives a null value when the text cannot be read; the lookups below need an object.
        ASSERT_TRUE(file.is_object());
        EXPECT_EQ(file["orientation"], "orthogonal");
        EXPECT_EQ(file["infinite"], false);
        ASSERT_EQ(file["tilesets"].size(), 1u);
        EXPECT_EQ(file["tilesets"][0]["firstgid"], 1);
        EXPECT_EQ(file["tilesets"][0]["source"], MapClass::MapFileName(n) + "Tileset.json");

        MapClass& m = g.Open(n);
        ASSERT_TRUE(m.loaded());
        const int tilecount = g.Tiles().TileCount();
        ASSERT_GT(tilecount, 1);
        for (const auto& layer : file["layers"]) {
            // Object layers carry no tile data and are passed over.
            if (!layer.contains("data")) continue;
            for (const auto& gid : layer["data"]) {
                ASSERT_TRUE(gid.is_number_integer());
                const long v = gid.get<long>();
                // A file number is the tile id plus one, and 0 means no tile. Number 1 is
                // therefore tile 0, the empty one, and with 80 tiles the highest number is 80, for
                // tile 79.
                EXPECT_NE(v, 1) << layer["name"] << ": the sheet's empty tile is placed";
                EXPECT_TRUE(v >= 0 && v <= tilecount) << layer["name"] << ": gid " << v;
            }
        }
        for (const MapLayerClass* l : {&m.tilelayer, &m.waterlayer, &m.objectlayer, &m.frontlayer}) {
            ASSERT_TRUE(l->used());
            EXPECT_EQ(l->width(), m.mapwidth);
            EXPECT_EQ(l->height(), m.mapheight);
        }
        // The capture starts after Open, so it sees the lines of the validation below and not
        // those of loading.
        platform::Log::Capture log;
        EXPECT_EQ(m.ValidateMapData(tilecount), 0);
        EXPECT_FALSE(log.contains("ValidateMapData"));
    }
}

TEST(GameMaps, TilesSitOnTheLayersTheirRolesBelongTo) {
    GameMaps g;
    // The rule runs one way: these roles may appear on the front layer alone, but that layer may
    // hold other tiles too.
    const std::set<int> frontOnly = {RoleId("tree_crown_tl"), RoleId("tree_crown_tr"), RoleId("tree_crown_bl"),
                                     RoleId("tree_crown_br"), RoleId("roof_left"),     RoleId("roof_mid"),
                                     RoleId("roof_right"),    RoleId("roof_ridge")};
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        MapClass& m = g.Open(n);
        const TileLUTCLass& tiles = g.Tiles();
        // The layer is held by reference because the checks below compare addresses to tell which
        // layer they are in; a copy would match none of them.
        struct Named {
            const char* name;
            const MapLayerClass& layer;
        };
        for (const Named l : {Named{"tile", m.tilelayer}, Named{"water", m.waterlayer}, Named{"object", m.objectlayer},
                              Named{"front", m.frontlayer}}) {
            for (int y = 0; y < m.mapheight; ++y) {
                for (int x = 0; x < m.mapwidth; ++x) {
                    const int t = l.layer.GetTileAt(x, y);
                    if (t < 1) continue;
                    const bool water = tiles.Tile(t).Water != TileLUTCLass::WaterType::none;
                    const bool isWaterLayer = &l.layer == &m.waterlayer;
                    // Equality checks both directions at once: water tiles lie on no other layer,
                    // and the water layer holds nothing but water.
                    EXPECT_EQ(water, isWaterLayer) << l.name << " layer holds " << RoleName(t) << " at " << x << "," << y;
                    if (frontOnly.count(t)) {
                        EXPECT_EQ(&l.layer, &m.frontlayer) << l.name << " layer holds " << RoleName(t) << " at " << x
                                                           << "," << y;
                    }
                }
            }
        }
        // A party on the planks of a pier walks dry.
        for (int y = 0; y < m.mapheight; ++y) {
            for (int x = 0; x < m.mapwidth; ++x) {
                if (m.objectlayer.GetTileAt(x, y) == RoleId("pier")) {
                    EXPECT_LT(m.waterlayer.GetTileAt(x, y), 1) << "water under the pier at " << x << "," << y;
                }
            }
        }
        // Doors and chests: a shop door is a closed door the wanderers keep out of; a chest
        // names the tile it opens to.
        for (const auto& e : m.infolayer) {
            // The tile is taken from the entry's lowest, leftmost cell; for a wider entry the
            // other cells are not looked at.
            const int o = m.objectlayer.GetTileAt(e->tile_locx, e->tile_locy);
            if (e->type == IT::shop) {
                EXPECT_EQ(o, RoleId("door_closed")) << "shop " << e->index;
            } else if (e->type == IT::chest) {
                EXPECT_EQ(o, RoleId("chest_closed"));
                EXPECT_GE(tiles.Tile(o).SwitchTile, 1);
            } else if (e->type == IT::newmap && o >= 1) {
                // An exit on open ground has no object tile and needs no check. One with an
                // object, such as a door, must let the player through by its pass type.
                EXPECT_TRUE(tiles.Tile(o).Pass == Pass::player || tiles.Tile(o).Pass == Pass::forcepass)
                    << "exit on " << RoleName(o);
            }
        }
    }
}

TEST(GameMaps, TheTownMeetsANewGameAtItsStartAndGate) {
    GameMaps g;
    // The constructor leaves map 4 open, so the town is opened again: the party grid asked below
    // describes the last map opened.
    MapClass& town = g.Open(1);
    EXPECT_TRUE(town.is_town);
    EXPECT_NE(town.town_name, "BLANK");
    EXPECT_EQ(town.town_x, 12);
    EXPECT_EQ(town.town_y, 17);
    // The party starts on the corner point (12, 17) of the file's cells: all four cells round it
    // are free.
    const DVec2 start = town.FlipYAxis(DVec2(12, 17));
    for (const int x : {11, 12}) {
        // The start lies on the border between two rows, so the cells round it are in rows start.y
        // - 1 and start.y, just as columns 11 and 12 meet at x = 12.
        for (const int y : {static_cast<int>(start.y) - 1, static_cast<int>(start.y)}) {
            EXPECT_TRUE(Walkable(town, PartyClass::PartyType::player, x, y)) << x << "," << y;
            EXPECT_FALSE(InAnyRect(town, x, y)) << x << "," << y;
            EXPECT_EQ(g.engine->PartyCollisionGrid->CheckForAnotherPartyOnTile(x, y, nullptr), nullptr);
        }
    }
    bool signNear = false;
    for (const auto& s : OfType(town, IT::sign))
        if (s->index == 1 && std::abs(s->tile_locx - 12) <= 6 && std::abs(s->tile_locy - start.y) <= 6) signNear = true;
    EXPECT_TRUE(signNear) << "sign 1 near the start";

    std::set<int> exits;
    for (const auto& e : OfType(town, IT::newmap)) exits.insert(e->index);
    // An exact set: the town must lead to each of the other maps and nowhere else, though several
    // exits may share a target.
    EXPECT_EQ(exits, (std::set<int>{2, 3, 4}));
}

// The target is asked through Map without opening it, since these checks need its tiles and
// entries but not the grids. Arriving inside an entry's area is ruled out, so the party does not
// land on an exit or a door.
TEST(GameMaps, ExitsArriveOnFreeCellsOfTheirTargetMaps) {
    GameMaps g;
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        const auto exits = OfType(g.Map(n), IT::newmap);
        EXPECT_FALSE(exits.empty());
        for (const auto& e : exits) {
            // Stops the test here, because the index picks the target map on the next line.
            ASSERT_TRUE(e->index >= 1 && e->index <= 4) << e->index;
            const MapClass& target = g.Map(e->index);
            const Coords c = ArrivalCell(target, e->mapx, e->mapy);
            SCOPED_TRACE("arrival on map " + std::to_string(e->index) + " at " + std::to_string(c.x) + "," +
                         std::to_string(c.y));
            EXPECT_TRUE(Walkable(target, PartyClass::PartyType::player, c.x, c.y));
            EXPECT_FALSE(InAnyRect(target, c.x, c.y));
            EXPECT_NE(e->index, n);
        }
    }
}

TEST(GameMaps, ShopDoorsOfTheTownOpenTheFourShopsWithAFreeCellBelow) {
    GameMaps g;
    MapClass& town = g.Open(1);
    const ShopsClass& shops = g.engine->SaveData->Shops;
    std::set<std::uint8_t> kinds;
    std::set<int> indices;
    for (const auto& e : OfType(town, IT::shop)) {
        SCOPED_TRACE("shop " + std::to_string(e->index));
        indices.insert(e->index);
        kinds.insert(shops.ShopList[static_cast<std::size_t>(e->index)].type);
    }
    EXPECT_EQ(indices, (std::set<int>{1, 2, 3, 4}));
    // Four indices and four kinds together mean that each shop index has a kind of its own; two
    // doors with one index would still pass.
    EXPECT_EQ(kinds, (std::set<std::uint8_t>{ShopDefs::TYPE_PAWNBROKER, ShopDefs::TYPE_BLACKSMITH,
                                             ShopDefs::TYPE_CHURCH, ShopDefs::TYPE_POSTOFFICE}));
    // Leaving a shop, church or post office puts the party one cell below the door.
    for (const int n : GameMaps::kMaps) {
        // Opened, not just looked up, so that the party grid below belongs to this map.
        MapClass& m = g.Open(n);
        for (const auto& e : OfType(m, IT::shop)) {
            for (int x = e->tile_locx; x < e->tile_locx + e->tile_width; ++x) {
                // Rows count upward, so the cell below the door is one less in y. Each column of a
                // wide door is checked.
                const int below = e->tile_locy - 1;
                EXPECT_TRUE(Walkable(m, PartyClass::PartyType::player, x, below)) << "below shop " << e->index;
                EXPECT_FALSE(InAnyRect(m, x, below)) << "below shop " << e->index;
                EXPECT_EQ(g.engine->PartyCollisionGrid->CheckForAnotherPartyOnTile(x, below, nullptr), nullptr);
            }
        }
    }
}

// Enemy and npc points share the placement rules and are gathered in one list; the limit of two
// and the spawn roll concern enemy points alone.
TEST(GameMaps, SpawnAndNpcPointsStandFreeAwayFromTheWaysInAndOut) {
    GameMaps g;
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        MapClass& m = g.Open(n);
        const auto spawns = OfType(m, IT::spawnenemy);
        EXPECT_LE(spawns.size(), 2u);
        std::vector<std::shared_ptr<Info>> points = spawns;
        for (const auto& p : OfType(m, IT::spawnnpc)) points.push_back(p);
        const std::vector<Coords> arrivals = Arrivals(g, n);
        for (const auto& p : points) {
            SCOPED_TRACE("point at " + std::to_string(p->tile_locx) + "," + std::to_string(p->tile_locy));
            EXPECT_EQ(p->tile_width, 0);
            EXPECT_EQ(p->tile_height, 0);
            // The point and its eight neighbours must be open to an enemy party, so that what
            // appears there has room to move.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    EXPECT_TRUE(Walkable(m, PartyClass::PartyType::enemy, p->tile_locx + dx, p->tile_locy + dy))
                        << "cell " << dx << "," << dy << " from the point";
            for (const Coords a : arrivals)
                EXPECT_GT(std::abs(a.x - p->tile_locx) + std::abs(a.y - p->tile_locy), 4) << "near an arrival";
            for (const auto& e : OfType(m, IT::newmap))
                for (int x = e->tile_locx; x < e->tile_locx + e->tile_width; ++x)
                    for (int y = e->tile_locy; y < e->tile_locy + e->tile_height; ++y)
                        EXPECT_GT(std::abs(x - p->tile_locx) + std::abs(y - p->tile_locy), 4) << "near an exit";
        }
        for (const auto& s : spawns) {
            // Pins the draw to 1, so the result depends on the point's table entry and not on
            // chance. The pin is renewed for each point.
            platform::ScopedPins roll({1});
            EXPECT_NE(g.tables.spawns.SpawnFromPoint(s->index), nullptr) << "point " << s->index << " makes nothing";
        }
    }
    std::set<int> lakePoints;
    for (const auto& s : OfType(g.Map(4), IT::spawnenemy)) lakePoints.insert(s->index);
    EXPECT_EQ(lakePoints, (std::set<int>{1, 2}));
    EXPECT_FALSE(OfType(g.Map(4), IT::spawnnpc).empty()) << "the outlaw gang's camp";
    EXPECT_FALSE(OfType(g.Map(1), IT::spawnnpc).empty()) << "the patron's place";
}

TEST(GameMaps, ChestsHoldKnownTreasuresAndTheLocksAreWhereTheyBelong) {
    GameMaps g;
    // A closed list: a chest with a new treasure code fails until the code is added here.
    const std::set<int> codes = {1, 2, 3, 4, 5, 6, 10, 11, 13, 1001};
    struct Want {
        int map;
        bool open, locked;
        int treasure;  // a code some chest of the map holds, 0 any
    };
    // Map 1 needs both open and locked chests, map 3 locked ones alone, and map 4 open ones alone,
    // with one holding 1001.
    for (const Want w : {Want{1, true, true, 0}, Want{3, false, true, 0}, Want{4, true, false, 1001}}) {
        SCOPED_TRACE(MapClass::MapFileName(w.map));
        const nlohmann::json file = GameMaps::File(w.map);
        // With no treasure asked for, holds starts out true and the search cannot fail.
        bool open = false, locked = false, holds = w.treasure == 0;
        for (const auto& o : Layer(file, "Info_Layer")["objects"]) {
            const nlohmann::json* type = Property(o, "Type");
            if (!type || *type != static_cast<int>(IT::chest)) continue;
            const nlohmann::json* t = Property(o, "treasure");
            // The value is read through this pointer next, so a chest without a treasure has to
            // end the test.
            ASSERT_TRUE(t);
            EXPECT_TRUE(codes.count(t->get<int>())) << "treasure " << *t;
            const nlohmann::json* l = Property(o, "locked");
            (l && *l > 0 ? locked : open) = true;
            if (*t == w.treasure) holds = true;
        }
        // Compared with the wanted value, not just tested for true, so a locked chest on map 4
        // fails as well.
        EXPECT_EQ(open, w.open);
        EXPECT_EQ(locked, w.locked);
        EXPECT_TRUE(holds);
    }
}

TEST(GameMaps, PlacedPartiesHaveMembersConversationsAndTheirOwnIds) {
    GameMaps g;
    struct Who {
        int map, dialog, group;  // group 0: any
    };
    // Each row asks for a conversation on a map. A group other than 0 also ties it to a party
    // template: dialog 300 on map 2 must use group 7.
    const Who wanted[] = {{1, 100, 0}, {2, 300, 7}, {2, 200, 0}, {3, 400, 8}};
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        MapClass& m = g.Open(n);
        // Made anew for each map, so ids must differ within a map but may repeat on another.
        std::set<int> ids;
        for (const auto& p : m.GetUnitGroups()) {
            EXPECT_FALSE(p->members.empty()) << "party " << p->UniqueID;
            EXPECT_TRUE(p->Dialog == 0 || p->Dialog == 100 || p->Dialog == 200 || p->Dialog == 300 || p->Dialog == 400)
                << p->Dialog;
            EXPECT_GE(p->UniqueID, 2);
            // The insert reports false in second when the id is already there, which is how a
            // duplicate shows.
            EXPECT_TRUE(ids.insert(p->UniqueID).second) << "id " << p->UniqueID << " twice";
            const Coords c = p->mappos.ToCoords();
            // Asked with the party's own type, since a tile may be open to one kind of party and
            // closed to another.
            EXPECT_TRUE(Walkable(m, p->who, c.x, c.y)) << "party " << p->UniqueID << " stands in a wall";
        }
        const nlohmann::json file = GameMaps::File(n);
        for (const auto& o : Layer(file, "Unit_Layer")["objects"]) {
            const nlohmann::json* min = Property(o, "membermin");
            EXPECT_TRUE(min && *min >= 1);
            const nlohmann::json* group = Property(o, "Group");
            ASSERT_TRUE(group);
            for (const Who& w : wanted)
                if (w.map == n && Property(o, "Dialog") && *Property(o, "Dialog") == w.dialog && w.group) {
                    EXPECT_EQ(*group, w.group) << "dialog " << w.dialog;
                }
        }
        // This looks at the parties the reader made, not at the file's objects, so an object that
        // yields no party does not count.
        for (const Who& w : wanted) {
            if (w.map != n) continue;
            bool found = false;
            for (const auto& p : m.GetUnitGroups()) found = found || p->Dialog == w.dialog;
            EXPECT_TRUE(found) << "nobody opens conversation " << w.dialog;
        }
    }
    // The permanent parties of the town and the lake carry a fixed number in the file, since new
    // parties are numbered after the highest.
    for (const int n : {1, 4}) {
        // One numbered party is enough here; the others may go without a number.
        bool fixed = false;
        const nlohmann::json file = GameMaps::File(n);
        for (const auto& o : Layer(file, "Unit_Layer")["objects"]) {
            const nlohmann::json* id = Property(o, "#");
            fixed = fixed || (id && *id >= 2);
        }
        EXPECT_TRUE(fixed) << MapClass::MapFileName(n);
    }
    bool friendOnLake = false;
    for (const auto& p : g.Map(4).GetUnitGroups()) friendOnLake = friendOnLake || p->alignment == PartyAlignment::friend_;
    EXPECT_TRUE(friendOnLake);
}

// Uses the flood from the arrivals, so a redrawn wall that cuts off a chest, sign, exit or party
// shows up here even when each of them is placed correctly.
TEST(GameMaps, EverythingToTouchIsReachedOnFootFromTheArrival) {
    GameMaps g;
    for (const int n : GameMaps::kMaps) {
        SCOPED_TRACE(MapClass::MapFileName(n));
        MapClass& m = g.Open(n);
        const auto reach = Reach(g, n);
        for (const auto& e : m.infolayer) {
            SCOPED_TRACE("entry of type " + std::to_string(static_cast<int>(e->type)) + " at " +
                         std::to_string(e->tile_locx) + "," + std::to_string(e->tile_locy));
            if (e->tile_width == 0 || e->tile_height == 0) {
                // A point covers no cell, so the loops below would find nothing for it. Its own
                // cell must be reached, not just a neighbour.
                EXPECT_TRUE(reach.count({e->tile_locx, e->tile_locy}));
                continue;
            }
            // One cell of the area that is reached, or has a reached neighbour, is enough; a wide
            // exit may be partly walled off.
            bool any = false;
            for (int x = e->tile_locx; x < e->tile_locx + e->tile_width; ++x)
                for (int y = e->tile_locy; y < e->tile_locy + e->tile_height; ++y)
                    any = any || ReachedOrBeside(reach, x, y);
            EXPECT_TRUE(any);
        }
        for (const auto& p : m.GetUnitGroups()) {
            const Coords c = p->mappos.ToCoords();
            // A neighbouring cell will do, since talking to or meeting a party does not need its
            // exact cell.
            EXPECT_TRUE(ReachedOrBeside(reach, c.x, c.y)) << "party " << p->UniqueID;
        }
    }
}
