// Spawn points and their rolls, quest completion for both kinds of quest, and outlaw draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "overworld/ContentTables.h"
#include "overworld/CriminalClass.h"
#include "overworld/MapFixture.h"

namespace {

using Types = ItemClass::Types;

std::string ClassOf(const ContentTables& t, const UnitClass& u) { return t.classes.Table[static_cast<std::size_t>(u.unitclass)].unitclass; }

}  // namespace

TEST(SpawnPoints, TheRollMeetsTheChanceAtItsEdge) {
    ContentTables tables;
    struct Case {
        int chance, roll;
        bool spawns;
    };
    // A roll equal to the chance still spawns: 50 against 50 makes a party, 51 does not. With
    // chance 0 even a roll of 1 fails.
    for (const Case c : {Case{50, 50, true}, Case{50, 51, false}, Case{99, 99, true}, Case{1, 1, true},
                         Case{1, 2, false}, Case{0, 1, false}}) {
        SCOPED_TRACE("chance " + std::to_string(c.chance) + " roll " + std::to_string(c.roll));
        tables.spawns.Point(1).chance = c.chance;
        // The pin stands in for the random draw and lasts only for its scope, so it has to be
        // alive when SpawnFromPoint rolls.
        platform::ScopedPins pins({c.roll});
        EXPECT_EQ(tables.spawns.SpawnFromPoint(1) != nullptr, c.spawns);
    }
}

TEST(SpawnPoints, PointsWithoutGroupsOrOutsideTheTableMakeNothing) {
    ContentTables tables;
    for (const int sp : {0, 3, 57, 99}) {
        // The low pin of 1 keeps the roll from being the reason for the null at a point whose
        // chance is 1 or more.
        platform::ScopedPins pins({1});
        EXPECT_EQ(tables.spawns.SpawnFromPoint(sp), nullptr) << sp;
    }
    // Numbers just outside the table, such as -1 and 100, differ from a point without groups such
    // as 99: both give null, but these also write a log line with the number.
    for (const int sp : {-1, 100, 32767}) {
        platform::Log::Capture log;
        EXPECT_EQ(tables.spawns.SpawnFromPoint(sp), nullptr) << sp;
        EXPECT_TRUE(log.contains("no spawn point " + std::to_string(sp)));
    }
}

TEST(SpawnPoints, TheFilledPointsMakeWanderingEnemiesWithinTheirBounds) {
    ContentTables tables;
    struct Case {
        int point;
        const char* kind;
        std::size_t fewest, most;
    };
    for (const Case c : {Case{1, "Turkey", 3, 6}, Case{2, "Grizzly", 2, 4}}) {
        SCOPED_TRACE(c.kind);
        // The draws are not pinned here, so 40 parties are made per point and their sizes
        // collected: the smallest has to equal the lower bound, and more than one size has to turn
        // up.
        std::set<std::size_t> sizes;
        for (int n = 0; n < 40; ++n) {
            const std::shared_ptr<PartyClass> p = tables.spawns.SpawnFromPoint(c.point);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->UniqueID, 0);
            EXPECT_EQ(p->alignment, PartyAlignment::enemy);
            EXPECT_EQ(p->AI.type, PartyAIClass::AIType::wander);
            EXPECT_FLOAT_EQ(p->distance, 5.0f);
            sizes.insert(p->members.size());
            for (const auto& u : p->members) {
                EXPECT_EQ(ClassOf(tables, *u), c.kind);
                EXPECT_EQ(u->level, 1);
            }
        }
        // The template may hold fewer of a kind than the point allows.
        EXPECT_EQ(*sizes.begin(), c.fewest);
        EXPECT_LE(*sizes.rbegin(), c.most);
        EXPECT_GT(sizes.size(), 1u);
    }
}

namespace {

std::shared_ptr<ItemSlotClass> Meat(int count) {
    auto s = std::make_shared<ItemSlotClass>();
    s->Put_Random_Treasure(1001);
    s->number = count;
    return s;
}

std::shared_ptr<QuestClass> MeatQuest() {
    auto q = std::make_shared<QuestClass>();
    q->type = QuestClass::Type::giveitems;
    q->items.push_back(std::make_shared<QuestClass::ItemID>(Types::Meat, 1001));
    return q;
}

}  // namespace

TEST(Quests, DefeatPartiesIsDoneWhenEveryTargetIsGoneFromItsMap) {
    MapWorld world;
    MapClass& lake = world.Map(4);
    lake.AddPartyToMap(PartyOf(5, true));
    lake.AddPartyToMap(PartyOf(6, true));
    PartyClass& player = *world.engine->SaveData->PlayerParty;

    QuestClass q;
    q.type = QuestClass::Type::defeatparties;
    q.map = 4;
    q.parties = {5, 6};
    EXPECT_FALSE(q.CheckForQuestCompletion(player));
    lake.DeletePartyFromMap(lake.GetPartyWithIDOf(5).get());
    EXPECT_FALSE(q.CheckForQuestCompletion(player));
    lake.DeletePartyFromMap(lake.GetPartyWithIDOf(6).get());
    EXPECT_TRUE(q.CheckForQuestCompletion(player));

    q.parties.clear();
    // An empty target list counts as done. The list stays empty for the loop below, so the false
    // results there come from the map number alone: -1 and MAX_MAPS lie just outside the range.
    EXPECT_TRUE(q.CheckForQuestCompletion(player));
    for (const int bad : {-1, MapClass::MAX_MAPS}) {
        q.map = bad;
        EXPECT_FALSE(q.CheckForQuestCompletion(player)) << bad;
    }
}

TEST(Quests, GiveItemsIsDoneWhileTheItemIsCarriedOrWorn) {
    MapWorld world;
    PartyClass& player = *world.engine->SaveData->PlayerParty;
    player.members = {std::make_shared<UnitClass>()};
    const std::shared_ptr<QuestClass> q = MeatQuest();
    EXPECT_FALSE(q->CheckForQuestCompletion(player));
    player.members[0]->RHand = Meat(1);
    EXPECT_TRUE(q->CheckForQuestCompletion(player));
    // Empties the hand first, so the next success can only come from the backpack.
    player.members[0]->RHand->Clear();
    player.Backpack.itemlist.push_back(Meat(2));
    EXPECT_TRUE(q->CheckForQuestCompletion(player));
    EXPECT_EQ(player.Backpack.itemlist[0]->number, 2);  // checking takes nothing

    for (const QuestClass::Type t : {QuestClass::Type::none, QuestClass::Type::rescue}) {
        // The meat is still in the backpack, so the type alone makes these false.
        q->type = t;
        EXPECT_FALSE(q->CheckForQuestCompletion(player));
    }
}

TEST(Quests, HasItemsForQuestTakesOnlyWhenEverythingIsThere) {
    PartyClass player;
    player.members = {std::make_shared<UnitClass>()};
    player.Backpack.itemlist = {Meat(2), Meat(1)};
    player.members[0]->LHand = Meat(1);

    const std::shared_ptr<QuestClass> both = MeatQuest();
    both->items.push_back(std::make_shared<QuestClass::ItemID>(Types::Pelt, 0));
    // Nobody has a pelt. Removal is asked for, yet the meat that is there must stay, so the whole
    // list has to be checked before the first piece is taken.
    EXPECT_FALSE(both->HasItemsForQuest(player, true));
    EXPECT_EQ(player.Backpack.itemlist.size(), 2u);
    EXPECT_FALSE(player.members[0]->LHand->IsEmpty());

    const std::shared_ptr<QuestClass> meat = MeatQuest();
    // Each matching stack gives one piece, and so does the worn item: the backpack goes from
    // stacks of 2 and 1 to a single stack of 1, and LHand is emptied.
    EXPECT_TRUE(meat->HasItemsForQuest(player, true));
    ASSERT_EQ(player.Backpack.itemlist.size(), 1u);
    EXPECT_EQ(player.Backpack.itemlist[0]->number, 1);
    EXPECT_TRUE(player.members[0]->LHand->IsEmpty());

    EXPECT_TRUE(QuestClass().HasItemsForQuest(player, true));  // nothing asked
}

TEST(Outlaws, DrawsCoverSeventeenNamesAndTheThreeCrimes) {
    CriminalClass outlaw;
    EXPECT_EQ(outlaw.name, "BLANK");
    EXPECT_EQ(outlaw.crime, "BLANK");

    std::set<std::string> names, crimes;
    for (int i = 0; i < 17; ++i) {
        // The first pin picks the name and the second the crime, so 17 rounds walk through the
        // names once while i % 3 repeats the three crimes.
        platform::ScopedPins pins({i, i % 3});
        outlaw.Spawn();
        names.insert(outlaw.name);
        crimes.insert(outlaw.crime);
    }
    EXPECT_EQ(names.size(), 17u);
    EXPECT_FALSE(names.count("BLANK"));
    EXPECT_EQ(crimes, (std::set<std::string>{"Robbing trains", "Robbing travellers", "Raising a war party"}));

    platform::ScopedPins past({99, 99});  // pins clamp into the range: still a real outlaw
    outlaw.Spawn();
    EXPECT_TRUE(names.count(outlaw.name));
}
