/*
 * Checks that map state survives a trip through the save format and that damaged maps come out
 * usable. An undamaged save is written, read and written again, and the two byte strings must
 * match. Damage enters by two roads: map text that is repaired while it is read, and a saved state
 * whose damage passes through the reader and is repaired by a later ValidateMapData call. Both
 * roads are judged by the repaired fields together with captured log lines, so a change to the
 * wording of those lines fails here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "platform/nrbf/Nrbf.h"

namespace {

namespace nrbf = platform::nrbf;
using Info = MapClass::InfoLayerClass;
using Goal = PartyAIClass::GoalClass;

TEST(MapStateSave, AReadMapWithGoalsAndAQuestComesBackByteIdentical) {
    MapWorld world;
    MapClass& lake = world.Lake();
    auto& parties = lake.GetUnitGroups();
    ASSERT_EQ(parties.size(), 3u);
    parties[0]->AI.goal = Goal(Goal::GoalType::wait);
    parties[0]->AI.goal.timer = 1.0f;
    parties[1]->AI.goal = Goal(Goal::GoalType::move);
    parties[1]->AI.goal.pos = DVec2(2.5, 0.5);
    auto quest = std::make_shared<QuestClass>();
    quest->type = QuestClass::Type::defeatparties;
    quest->map = 4;
    quest->parties = {7};
    quest->reward->Treasure->Put_Gold(40);
    parties[0]->Ptr_Quest = quest;
    // The player's party and the giver hold the same quest object. If the format stored it twice,
    // both copies would look right on their own, so the pointers are compared after the load.
    world.engine->SaveData->PlayerParty->Ptr_Quest = quest;

    const std::vector<std::uint8_t> bytes = nrbf::write(*world.engine->SaveData);
    auto back = nrbf::read<SaveDataClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    // Writing the loaded state again compares whatever the writer stores in one go. A field the
    // writer leaves out would be missing from both byte strings, which is why single fields are
    // checked below.
    EXPECT_EQ(nrbf::write(*back.value), bytes);

    const MapClass& r = back.value->Maps[4];
    EXPECT_TRUE(r.loaded());
    EXPECT_EQ(r.tilelayer.tiles, lake.tilelayer.tiles);
    EXPECT_EQ(r.waterlayer.tiles, lake.waterlayer.tiles);
    EXPECT_EQ(r.foglayer, lake.foglayer);
    ASSERT_EQ(r.infolayer.size(), 4u);
    EXPECT_EQ(r.infolayer[1]->tile_width, 2);
    const auto& got = r.GetUnitGroups();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1]->mappos, DVec2(1.5, 0.0));
    EXPECT_EQ(got[1]->AI.goal.type, Goal::GoalType::move);
    EXPECT_EQ(got[0]->AI.goal.timer, 1.0f);
    ASSERT_NE(got[0]->Ptr_Quest, nullptr);
    EXPECT_EQ(got[0]->Ptr_Quest, back.value->PlayerParty->Ptr_Quest) << "one quest, shared again";
    EXPECT_EQ(got[0]->Ptr_Quest->parties, std::vector<std::int32_t>{7});
    EXPECT_EQ(got[0]->Ptr_Quest->reward->Treasure->number, quest->reward->Treasure->number);
}

TEST(MapDataCheck, DamagedMapEntriesAreMadeHarmlessOnRead) {
    MapWorld world;
    world.Lake();  // the lake's table of 9 tiles
    // Type 3 keeps index 99 and loses 100, so its two entries stand on either side of the limit;
    // type 1 loses both 200 and 0. The bad tile 50 is in the file's top row, which is y = 1 on a
    // map two high.
    const std::string text = R"({"tilesets":[{"source":"LakeTiles.json"}],"layers":[
        {"name":"Tile_Layer","width":3,"height":2,"data":[2,50,2, 2,2,2]},
        {"name":"Object_Layer","width":1,"height":1,"data":[10]},
        {"name":"Info_Layer","objects":[
          {"x":0,"y":64,"width":32,"height":32,"properties":[{"name":"Type","value":3},{"name":"index","value":100}]},
          {"x":0,"y":64,"width":32,"height":32,"properties":[{"name":"Type","value":3},{"name":"index","value":99}]},
          {"x":0,"y":64,"width":32,"height":32,"properties":[{"name":"Type","value":11},{"name":"index","value":-1}]},
          {"x":0,"y":64,"width":32,"height":32,"properties":[{"name":"Type","value":1},{"name":"index","value":200}]},
          {"x":0,"y":64,"width":32,"height":32,"properties":[{"name":"Type","value":1},{"name":"index","value":0}]},
          {"x":64,"y":32,"width":96,"height":96,"properties":[{"name":"Type","value":5}]},
          {"x":-64,"y":200,"width":32,"height":32,"properties":[{"name":"Type","value":5}]}]}]})";
    // The capture must exist before Read, since the repairs are logged during it.
    platform::Log::Capture log;
    MapClass m;
    world.Read(m, text);
    ASSERT_TRUE(m.loaded());
    EXPECT_EQ(m.tilelayer.GetTileAt(1, 1), 0);
    EXPECT_EQ(m.objectlayer.GetTileAt(0, 0), 0);
    EXPECT_TRUE(log.contains("ValidateMapData: Tile_Layer had 1 tile ids not below 9, now empty"));
    EXPECT_TRUE(log.contains("ValidateMapData: Object_Layer had 1"));

    // A refused entry becomes none but keeps its place in the list, so position i here is still
    // entry i of the text.
    const Info::InfoType want[] = {Info::InfoType::none, Info::InfoType::shop, Info::InfoType::none,
                                   Info::InfoType::none, Info::InfoType::none, Info::InfoType::sign,
                                   Info::InfoType::sign};
    ASSERT_EQ(m.infolayer.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(m.infolayer[i]->type, want[i]) << i;
    EXPECT_TRUE(log.contains("ValidateMapData: info entry 0 of type 3 names 100, now of type none"));
    // Cut to the map: from (2, 1), 3 by 3 cells, on a map of 3 by 2.
    EXPECT_EQ(m.infolayer[5]->tile_locx, 2);
    EXPECT_EQ(m.infolayer[5]->tile_locy, 1);
    EXPECT_EQ(m.infolayer[5]->tile_width, 1);
    EXPECT_EQ(m.infolayer[5]->tile_height, 1);
    // x = -64 is column -2, and one cell of width ends before column 0.
    EXPECT_EQ(m.infolayer[6]->tile_width, 0) << "wholly outside: nothing left";
    EXPECT_TRUE(log.contains("ValidateMapData: info entry 5 rectangle 2,1 3x3 cut to the map"));
    EXPECT_EQ(m.ValidateMapData(9), 0) << "a checked map needs nothing more";
}

TEST(MapDataCheck, ADamagedSavedStateIsMadeHarmlessAfterItsLoad) {
    SaveDataClass s;
    MapClass& m = s.Maps[4];
    m.loaded(true);
    m.tilelayer.Create(4, 3);
    m.mapwidth = 40;  // disagrees with the tile layer
    m.mapheight = 3;
    // The null entry goes in first, so the real one moves from 1 to 0 when it is dropped. The log
    // lines below name entry 0, which requires the dropping to come before the other checks.
    m.infolayer.push_back(nullptr);
    m.infolayer.push_back(std::make_shared<Info>());
    m.infolayer[1]->Treasure.reset();
    m.AddPartyToMap(nullptr);
    auto party = PartyOf(2, true);
    party->members.push_back(nullptr);
    // Neither NaN nor 3e300 can become a cell index: converting such a double to an integer is
    // undefined in C++, so the position has to be replaced before a cell is computed from it.
    party->mappos = DVec2(std::nan(""), 3e300);
    m.infolayer[1]->mapx = 1e30f;
    m.AddPartyToMap(party);
    MapClass& other = s.Maps[5];
    other.loaded(true);
    other.tilelayer.Create(2, 2);
    other.mapwidth = other.mapheight = 2;
    other.foglayer = MapClass::FogGrid(5, 1, 0);

    auto back = nrbf::read<SaveDataClass>(nrbf::write(s));
    ASSERT_TRUE(back.ok()) << back.error;
    MapClass& r = back.value->Maps[4];
    platform::Log::Capture log;
    EXPECT_GT(r.ValidateMapData(-1), 0);
    EXPECT_EQ(r.mapwidth, 4);
    ASSERT_TRUE(r.foglayer.has_value());
    EXPECT_EQ(r.foglayer->length0(), 4);
    // (3, 2) is the last cell of 4 x 3, so a grid made too small would show here.
    EXPECT_TRUE(r.CanSeeTile(3, 2)) << "remade explored";
    ASSERT_EQ(r.infolayer.size(), 1u);
    ASSERT_NE(r.infolayer[0]->Treasure, nullptr);
    ASSERT_EQ(r.GetUnitGroups().size(), 1u);
    EXPECT_EQ(r.GetUnitGroups()[0]->members.size(), 1u);
    for (const char* line : {"dropped 1 empty info entries", "dropped 1 empty parties", "party 2 lost 1 empty members",
                             "size 40 x 3 taken from the tile layer, 4 x 3", "missing fog layer remade explored",
                             "info entry 0 had no treasure slot", "party 2 stood out of reach, now at 0, 0",
                             "info entry 0 arrival out of reach, now 0, 0"})
        EXPECT_TRUE(log.contains(line)) << line;

    MapClass& r5 = back.value->Maps[5];
    r5.ValidateMapData(-1);
    EXPECT_TRUE(log.contains("fog layer of another size remade explored"));
    EXPECT_TRUE(r5.CanSeeTile(1, 1));
    EXPECT_EQ(back.value->Maps[6].ValidateMapData(-1), 0) << "an unread map is left as it is";
}

}  // namespace
