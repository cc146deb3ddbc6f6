// A new game state, and a whole new game through the save format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SaveDataClass.h"
#include "platform/nrbf/Nrbf.h"
#include "tables/unit_tables_fixture.h"

namespace {

namespace nrbf = platform::nrbf;
using D = SaveDataClass::Difficulty;

// Follows a game state from bare construction through Init to a save and back. Init needs the
// class tables, which the fixture provides, and fills in the hero, gold, start items and shops
// that a constructed state lacks. The round trips write the state, read it and write it again,
// expecting the same bytes, then compare chosen values. The last test needs no tables and checks
// the stored layout alone.
class SaveData : public UnitTablesFixture {
protected:
    // The start items as a list of (type, count), to compare bags.
    static std::vector<std::pair<T, int>> Contents(const BagClass& bag) {
        std::vector<std::pair<T, int>> out;
        for (const auto& s : bag.itemlist) out.emplace_back(s->item->type, s->number);
        return out;
    }
    // Fills a separate bag by the call that sets the start items. Tests compare against it instead
    // of a written list, so a change to the start items needs no edit here.
    static std::vector<std::pair<T, int>> StartItems(bool testmode) {
        BagClass bag;
        bag.SetPlayerStartItems(testmode);
        return Contents(bag);
    }
};

// These values mark a state on which Init has not run: gold ceiling 0, party id -1 and alignment
// friend_. Init changes them to 1000000, 1 and ally, as the next test shows. The party object
// exists from the start, so it can be used without a null check.
TEST_F(SaveData, AConstructedStateIsEmptyAndNormal) {
    SaveDataClass s;
    EXPECT_EQ(s.currentmap, 0);
    EXPECT_TRUE(s.showbattletutorial);
    EXPECT_TRUE(s.timepasses);
    EXPECT_EQ(s.difficulty, D::normal);
    EXPECT_EQ(s.Gold.amount, 0);
    EXPECT_EQ(s.Gold.max, 0);
    EXPECT_EQ(s.Shops.ShopList[1].type, 0);
    ASSERT_NE(s.PlayerParty, nullptr);
    EXPECT_TRUE(s.PlayerParty->members.empty());
    EXPECT_EQ(s.PlayerParty->UniqueID, -1);
    EXPECT_EQ(s.PlayerParty->alignment, PartyClass::PartyAlignment::friend_);
}

TEST_F(SaveData, ANewGameHasTheHeroTheGoldCeilingTheStartItemsAndTheShops) {
    const short cowboy = classes.FindClass("Cowboy");
    SaveDataClass s;
    s.Init("Wes", D::easy, cowboy, false);

    EXPECT_EQ(s.difficulty, D::easy);
    EXPECT_EQ(s.currentmap, 0);
    EXPECT_EQ(s.GetCurrentMapPtr(), &s.Maps[0]);
    const PartyClass& party = *s.PlayerParty;
    EXPECT_EQ(party.UniqueID, 1);
    EXPECT_EQ(party.who, PartyClass::PartyType::player);
    EXPECT_EQ(party.alignment, PartyClass::PartyAlignment::ally);
    ASSERT_EQ(party.members.size(), 1u);
    const UnitClass& hero = *party.members[0];
    EXPECT_EQ(hero.name, "Wes");
    EXPECT_EQ(hero.UnitID, 1);
    EXPECT_EQ(hero.unitclass, cowboy);
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.graphic, classes.Row(cowboy).playergraphic);
    EXPECT_TRUE(hero.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_FALSE(hero.RHand->IsEmpty());
    // The starting weapon may not be above the hero's own level, 1.
    EXPECT_LE(hero.RHand->item->level, 1);
    EXPECT_TRUE(hero.Charm1->IsEmpty());
    EXPECT_TRUE(hero.Charm2->IsEmpty());
    // BOLT serves as the marker for test mode, which is off here; the next test expects it to be
    // present.
    EXPECT_FALSE(hero.HasSkill(S::BOLT, false));

    EXPECT_EQ(s.Gold.amount, 0);
    EXPECT_EQ(s.Gold.max, 1000000);
    EXPECT_EQ(Contents(party.Backpack), StartItems(false));
    EXPECT_EQ(s.Shops.ShopList[1].type, ShopDefs::TYPE_PAWNBROKER);
    EXPECT_EQ(s.Shops.ShopList[4].type, ShopDefs::TYPE_POSTOFFICE);
    EXPECT_TRUE(s.showbattletutorial);
    EXPECT_EQ(s.steps_taken, 0);
    EXPECT_EQ(s.enemies_killed, 0);
}

// The last argument of Init switches test mode on. It adds the spells, leaves the right hand
// empty, starts with 10000 gold instead of 0 and selects the other list of start items.
TEST_F(SaveData, TestModeGivesEverySpellAndExtraGoldInPlaceOfEquipment) {
    SaveDataClass s;
    s.Init("Tess", D::hard, classes.FindClass("Healer"), true);
    const UnitClass& hero = *s.PlayerParty->members.at(0);
    for (int spell : {S::BOLT, S::METEOR, S::HEAL, S::SUMMON, S::CLEAVE, S::HASTE})
        EXPECT_TRUE(hero.HasSkill(spell, false)) << spell;
    EXPECT_TRUE(hero.RHand->IsEmpty());
    EXPECT_EQ(s.Gold.amount, 10000);
    EXPECT_EQ(s.difficulty, D::hard);
    EXPECT_EQ(Contents(s.PlayerParty->Backpack), StartItems(true));
}

TEST_F(SaveData, TwoNewGamesShareNothingAndTheCurrentMapIsBounded) {
    SaveDataClass s;
    s.Init("A", D::easy, 2, false);
    // Holding the first party keeps it alive, so the second cannot be given the same address and
    // the pointer comparison below means something.
    auto first = s.PlayerParty;
    first->members[0]->name = "changed";
    s.Init("B", D::easy, 2, false);
    EXPECT_NE(s.PlayerParty, first);
    // A second Init that added to the old party would leave two members, or keep the name
    // "changed".
    ASSERT_EQ(s.PlayerParty->members.size(), 1u);
    EXPECT_EQ(s.PlayerParty->members[0]->name, "B");

    // The map number is read from save files.
    for (int m : {7, 199}) {
        // 199 is the last valid map number. Anything outside 0 to 199 falls back to map 0, so a
        // bad number from a file cannot index past the array.
        s.currentmap = m;
        EXPECT_EQ(s.GetCurrentMapPtr(), &s.Maps[static_cast<std::size_t>(m)]) << m;
    }
    for (int m : {-1, 200, 100000}) {
        s.currentmap = m;
        EXPECT_EQ(s.GetCurrentMapPtr(), &s.Maps[0]) << m;
    }
}

TEST_F(SaveData, ANewGamesShopsComeBackIdentical) {
    SaveDataClass s;
    s.Init("Wes", D::easy, classes.FindClass("Cowboy"), false);
    // The shops are written as a root of their own, so a failure here points at them and not at
    // the rest of the state.
    std::vector<std::uint8_t> bytes = nrbf::write(s.Shops);
    auto back = nrbf::read<ShopsClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(nrbf::write(*back.value), bytes);

    const ShopsClass& r = *back.value;
    int defaults = 0;
    for (const ShopsClass::Shop& shop : r.ShopList) {
        if (shop.type != 0) continue;
        ++defaults;
        // Default owners were never created: no skill records, no effect list.
        EXPECT_EQ(shop.owner.Skills[1], nullptr);
        EXPECT_FALSE(shop.owner.Effects->HasList());
        EXPECT_TRUE(shop.bag.itemlist.empty());
    }
    // Counting the shops left at type 0 makes sure the checks in the loop really ran, and that the
    // number of shops set up by Init has not changed.
    EXPECT_EQ(defaults, 96);
    // Equal bytes alone would also result if the writer left a value out both times. Comparing
    // with the source state shows that names, counts and prices really travel through the file.
    for (int i : {1, 2}) {
        const auto& want = s.Shops.ShopList[static_cast<std::size_t>(i)];
        const auto& got = r.ShopList[static_cast<std::size_t>(i)];
        EXPECT_EQ(got.owner.name, want.owner.name);
        EXPECT_EQ(got.cansell, want.cansell);
        // Must stop the test on a mismatch, since the loop indexes both lists by the size of one.
        ASSERT_EQ(got.bag.itemlist.size(), want.bag.itemlist.size());
        for (std::size_t k = 0; k < want.bag.itemlist.size(); ++k) {
            EXPECT_EQ(got.bag.itemlist[k]->item->name, want.bag.itemlist[k]->item->name);
            EXPECT_EQ(got.bag.itemlist[k]->number, want.bag.itemlist[k]->number);
            EXPECT_EQ(got.bag.itemlist[k]->item->basecost, want.bag.itemlist[k]->item->basecost);
        }
    }
}

TEST_F(SaveData, AWholeNewGameComesBackIdentical) {
    SaveDataClass s;
    s.Init("Wes", D::easy, classes.FindClass("Ranger"), false);
    // Values that differ from those of a new game, so a reader that left the defaults in place
    // would fail.
    s.currentmap = 4;
    s.enemies_killed = 9;
    s.Gold.amount = 321;
    std::vector<std::uint8_t> bytes = nrbf::write(s);
    auto back = nrbf::read<SaveDataClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(nrbf::write(*back.value), bytes);
    const SaveDataClass& r = *back.value;
    EXPECT_EQ(r.difficulty, D::easy);
    EXPECT_EQ(r.currentmap, 4);
    EXPECT_EQ(r.enemies_killed, 9);
    EXPECT_EQ(r.Gold.amount, 321);
    EXPECT_EQ(r.Gold.max, 1000000);
    ASSERT_NE(r.PlayerParty, nullptr);
    EXPECT_EQ(r.PlayerParty->who, PartyClass::PartyType::player);
    ASSERT_EQ(r.PlayerParty->members.size(), 1u);
    EXPECT_EQ(r.PlayerParty->members[0]->name, "Wes");
    EXPECT_EQ(r.PlayerParty->Backpack.itemlist.size(), s.PlayerParty->Backpack.itemlist.size());

    // Half a file must give an error with a message, not a partly filled state that looks loaded.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    auto damaged = nrbf::read<SaveDataClass>(cut);
    EXPECT_FALSE(damaged.ok());
    EXPECT_FALSE(damaged.error.empty());
}

// Other programs read these files: names, order and kinds of the members are part of the format.
TEST(SaveDataLayout, RecordedLayouts) {
    const nrbf::Schema& schema = nrbf::schemaOf<SaveDataClass>();
    struct Case {
        const char* name;
        std::vector<std::string> members;
    };
    // The layouts of the map and quest classes are checked in the map record tests; the two party
    // enums appear in both. As there, the order in each list is the order in the file.
    const Case cases[] = {
        {"SaveDataClass",
         {"currentmap", "showbattletutorial", "timepasses", "difficulty", "Maps", "Gold", "Shops", "steps_taken",
          "enemies_killed", "PlayerParty"}},
        {"ShopsClass", {"ShopList", "Mercenaries"}},
        {"ShopsClass+Shop",
         {"type", "cansell", "doorislocked", "level", "maxitems", "markup", "owner", "bag", "Gold"}},
        {"SaveDataClass+Difficulty", {"value__"}},
        {"PartyClass+PartyType", {"value__"}},
        {"PartyClass+PartyAlignment", {"value__"}},
    };
    for (const Case& c : cases) {
        const nrbf::ClassLayout* l = schema.find(c.name);
        ASSERT_NE(l, nullptr) << c.name;
        EXPECT_EQ(l->memberNames, c.members) << c.name;
    }
    using P = nrbf::PrimitiveType;
    // Difficulty takes four bytes in the file, but the party type and the shop type take one.
    // Changing the underlying type of the C++ enum must not change these.
    EXPECT_EQ(schema.find("SaveDataClass+Difficulty")->memberTypes[0].primitive, P::Int32);
    EXPECT_EQ(schema.find("PartyClass+PartyType")->memberTypes[0].primitive, P::Byte);
    EXPECT_EQ(schema.find("ShopsClass+Shop")->memberTypes[0].primitive, P::Byte);
    // Member 4 is Maps. It and the shop list are stored as plain arrays, shown by the [] in the
    // class name, unlike the parties of a map, which are stored as a list.
    EXPECT_EQ(schema.find("SaveDataClass")->memberTypes[4].className, "MapClass[]");
    EXPECT_EQ(schema.find("ShopsClass")->memberTypes[0].className, "ShopsClass+Shop[]");
}

}  // namespace
