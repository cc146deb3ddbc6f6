/*
 * Pins down how maps, parties and quests are stored in a save file. The first test looks up
 * classes in the schema built from SaveDataClass and compares member names, their order and their
 * stored types. The second builds a state by hand, writes it, reads it back and writes it again,
 * then checks single values and shared pointers. Both use the NRBF layer directly and need no game
 * tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "platform/nrbf/Nrbf.h"

namespace {

namespace nrbf = platform::nrbf;
using P = nrbf::PrimitiveType;
using B = nrbf::BinaryType;

// Other programs read save files: names, order and kinds of the members are part of the format.
TEST(MapRecordsLayout, MembersInSaveOrder) {
    // The schema is asked for from the save root alone, so finding a class here also shows that it
    // is reachable from there.
    const nrbf::Schema& schema = nrbf::schemaOf<SaveDataClass>();
    struct Case {
        const char* name;
        std::vector<std::string> members;
    };
    // The names follow .NET conventions: a plus sign joins a nested class to its outer one,
    // k__BackingField marks the field behind a property, and value__ is the single field of an
    // enum. Renaming a C++ member must not change these strings.
    const Case cases[] = {
        {"MapClass",
         {"<loaded>k__BackingField", "visited", "is_town", "town_name", "town_x", "town_y", "mapwidth", "mapheight",
          "playerstartpos", "gfxwidth", "gfxheight", "infolayer", "tilelayer", "waterlayer", "objectlayer",
          "frontlayer", "f_scrolllayer", "b_scrolllayer", "foglayer", "UnitGroups", "Scroll_Timer"}},
        {"MapClass+InfoLayerClass",
         {"type", "index", "mapevent", "locked", "mapx", "mapy", "tile_locx", "tile_locy", "tile_width",
          "tile_height", "Treasure"}},
        {"MapLayerClass",
         {"<used>k__BackingField", "wraparoundx", "wraparoundy", "scrollspeedx", "scrollspeedy", "moveovertimeX",
          "moveovertimeY", "moveoffsetX", "moveoffsetY", "tiles"}},
        {"PartyClass",
         {"party_radius", "mappos", "Ptr_Quest", "who", "alignment", "AI", "UniqueID", "Dialog", "WinEvent",
          "LoseEvent", "MeetEvent", "Quest", "distance", "members", "Backpack"}},
        {"PartyAIClass", {"type", "goal", "Goal_Cooldown"}},
        {"PartyAIClass+GoalClass", {"type", "pos", "timer", "movetimer"}},
        {"QuestClass",
         {"type", "map", "completed", "complete_dialog", "not_done_dialog", "items", "parties", "reward"}},
        {"QuestClass+ItemID", {"type", "ID"}},
        {"QuestClass+RewardClass", {"dialog", "experience", "Treasure"}},
        {"MapClass+InfoLayerClass+InfoType", {"value__"}},
        {"PartyAIClass+AIType", {"value__"}},
        {"PartyAIClass+GoalClass+GoalType", {"value__"}},
        {"QuestClass+Type", {"value__"}},
        {"PartyClass+PartyType", {"value__"}},
        {"PartyClass+PartyAlignment", {"value__"}},
    };
    for (const Case& c : cases) {
        const nrbf::ClassLayout* l = schema.find(c.name);
        // Stops the test on a missing class, which also protects the lookups further down: they
        // use the result of find without a check, and each of their classes is in this table.
        ASSERT_NE(l, nullptr) << c.name;
        EXPECT_EQ(l->memberNames, c.members) << c.name;
    }
    struct Kind {
        const char* cls;
        std::size_t member;
        B binary;
        P primitive;
    };
    // The member number is the position in the name list above. For MapClass+InfoLayerClass, 1 is
    // index, stored as Int16, and 4 is mapx, stored as Single. Inserting a member shifts the
    // numbers after it. Enum widths differ too: three are stored as Byte, but QuestClass+Type as
    // Int32.
    const Kind kinds[] = {
        {"MapClass+InfoLayerClass+InfoType", 0, B::Primitive, P::Byte},
        {"PartyAIClass+AIType", 0, B::Primitive, P::Byte},
        {"PartyAIClass+GoalClass+GoalType", 0, B::Primitive, P::Byte},
        {"QuestClass+Type", 0, B::Primitive, P::Int32},
        {"MapClass+InfoLayerClass", 1, B::Primitive, P::Int16},
        {"MapClass+InfoLayerClass", 4, B::Primitive, P::Single},
        {"MapLayerClass", 3, B::Primitive, P::Double},
        {"PartyClass", 0, B::Primitive, P::Single},
        {"MapClass", 20, B::Primitive, P::Single},
    };
    for (const Kind& k : kinds) {
        const nrbf::MemberType& t = schema.find(k.cls)->memberTypes[k.member];
        EXPECT_EQ(t.binary, k.binary) << k.cls << " " << k.member;
        EXPECT_EQ(t.primitive, k.primitive) << k.cls << " " << k.member;
    }
    const nrbf::ClassLayout& map = *schema.find("MapClass");
    // Positions 18, 11 and 19 are foglayer, infolayer and UnitGroups. Fog cells are bytes while
    // layer tiles are Int16, so the two grids have different class names.
    EXPECT_EQ(map.memberTypes[18].className, nrbf::gridClassName(P::Byte));
    EXPECT_EQ(map.memberTypes[11].className, nrbf::listClassName("MapClass+InfoLayerClass"));
    EXPECT_EQ(map.memberTypes[19].className, nrbf::listClassName("PartyClass"));
    EXPECT_EQ(schema.find("MapLayerClass")->memberTypes[9].className, nrbf::gridClassName(P::Int16));
    EXPECT_EQ(schema.find("QuestClass")->memberTypes[6].className, nrbf::listClassName(P::Int32));
}

// One party shared by two maps stays one party; nulls, grids and nested records survive.
TEST(MapRecordsRoundTrip, AStateWithLayersPartiesGoalsAndAQuestComesBackByteIdentical) {
    SaveDataClass s;
    MapClass& m = s.Maps[4];
    m.loaded(true);
    m.mapwidth = 3;
    m.mapheight = 2;
    m.town_name = "Lake";
    m.tilelayer.Create(3, 2);
    // The far corner of a 3 by 2 grid: with width and height swapped on the way through, the value
    // would not come back at (2, 1).
    m.tilelayer.tiles->at(2, 1) = 7;
    m.waterlayer.wraparoundx = true;
    m.foglayer = MapClass::FogGrid(3, 2, 1);
    auto exit = std::make_shared<MapClass::InfoLayerClass>();
    exit->type = MapClass::InfoType::newmap;
    exit->index = 2;
    exit->tile_width = 1;
    m.infolayer.push_back(exit);

    auto party = std::make_shared<PartyClass>();
    party->UniqueID = 5;
    // The coordinates are exact in binary, so they can be compared for equality after the round
    // trip.
    party->mappos = DVec2(1.5, 0.25);
    party->AI.type = PartyAIClass::AIType::wander;
    party->AI.goal = PartyAIClass::GoalClass(PartyAIClass::GoalClass::GoalType::move);
    party->AI.goal.pos = DVec2(2.5, 1.5);
    party->Ptr_Quest = std::make_shared<QuestClass>();
    party->Ptr_Quest->type = QuestClass::Type::giveitems;
    party->Ptr_Quest->items.push_back(std::make_shared<QuestClass::ItemID>(ItemClass::Types::Meat, 1001));
    party->Ptr_Quest->parties = {3, 4};
    party->Ptr_Quest->reward->experience = 50;
    party->members.push_back(std::make_shared<UnitClass>());
    m.AddPartyToMap(party);
    // The same pointer goes into a second map, so the writer has to store a reference to one party
    // instead of two copies.
    s.Maps[5].AddPartyToMap(party);

    const std::vector<std::uint8_t> bytes = nrbf::write(s);
    auto back = nrbf::read<SaveDataClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    // Writing the result again covers members that have no check of their own below: a value lost
    // or altered in reading would change the bytes.
    EXPECT_EQ(nrbf::write(*back.value), bytes);

    const MapClass& r = back.value->Maps[4];
    EXPECT_TRUE(r.loaded());
    // Neither the start position nor the fog of map 3 was set, so both must come back as absent,
    // not as a zero point or an empty grid.
    EXPECT_FALSE(r.playerstartpos.has_value());
    EXPECT_FALSE(back.value->Maps[3].foglayer.has_value());
    ASSERT_TRUE(r.tilelayer.tiles.has_value());
    EXPECT_EQ(r.tilelayer.tiles->at(2, 1), 7);
    // Create on the tile layer is what makes it used; the front layer was left alone and stays
    // unused.
    EXPECT_TRUE(r.tilelayer.used());
    EXPECT_FALSE(r.frontlayer.used());
    EXPECT_TRUE(r.waterlayer.wraparoundx);
    ASSERT_EQ(r.infolayer.size(), 1u);
    EXPECT_EQ(r.infolayer[0]->type, MapClass::InfoType::newmap);
    ASSERT_NE(r.infolayer[0]->Treasure, nullptr);
    ASSERT_EQ(r.GetUnitGroups().size(), 1u);
    // Compares pointers, not contents: two equal but separate parties would fail here.
    EXPECT_EQ(r.GetUnitGroups()[0], back.value->Maps[5].GetUnitGroups()[0]);
    const PartyClass& p = *r.GetUnitGroups()[0];
    EXPECT_EQ(p.AI.goal.type, PartyAIClass::GoalClass::GoalType::move);
    EXPECT_EQ(p.AI.goal.pos, DVec2(2.5, 1.5));
    ASSERT_NE(p.Ptr_Quest, nullptr);
    ASSERT_EQ(p.Ptr_Quest->items.size(), 1u);
    EXPECT_EQ(p.Ptr_Quest->items[0]->ID, 1001);
    EXPECT_EQ(p.Ptr_Quest->parties, (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(p.Ptr_Quest->reward->experience, 50);
    // Ptr_MapGFX is not among the saved members of PartyClass, so a loaded party starts without
    // it.
    EXPECT_FALSE(p.Ptr_MapGFX);
}

}  // namespace
