// The party templates and filling a party from them.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "model/PartyClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tables/PartyLUTClass.h"
#include "unit_tables_fixture.h"

namespace {

using Member = PartyLUTClass::PartyInfo::MemberInfo;
using Units = std::vector<std::shared_ptr<UnitClass>>;

class PartyTemplates : public UnitTablesFixture {
protected:
    PartyLUTClass parties;

    // The base fixture is built before this body runs. Init needs its class table, since the
    // members are stored as class numbers that must match FindClass.
    PartyTemplates() {
        GameEngine::Ptr_PartyTemplates = &parties;
        parties.Init();
    }

    // Level 1 units with level 1 equipment.
    Units Fill(int index, int memmin, int memmax) {
        // FillParty appends to the list it is given, so each call here starts with an empty one.
        // The returned units therefore come from this fill alone.
        Units out;
        parties.FillParty(index, memmin, memmax, 1, 1, 1, 1, 0, out);
        return out;
    }
    std::map<std::string, int> CountByName(const Units& units) {
        // Names that were not drawn are missing from the map, so comparing whole maps also shows
        // that no other class turned up.
        std::map<std::string, int> n;
        for (const auto& u : units) ++n[u->name];
        return n;
    }
    // Returns the live rows, so spawnsleft read after a fill shows what that fill left over. The
    // index is not checked.
    const std::vector<Member>& MembersOf(int index) { return parties.Table[static_cast<std::size_t>(index)].units; }
};

TEST_F(PartyTemplates, SixTemplatesAreFilledWithTheirMembersInOrder) {
    struct Row {
        int index;
        std::vector<std::tuple<const char*, int, int>> members;  // class, weight, most per party
    };
    const Row rows[] = {
        {1, {{"Cowboy", 20, 5}, {"Ranger", 20, 5}, {"Brawler", 20, 5}, {"Scout", 20, 5}, {"Healer", 10, 5}}},
        {2, {{"Grizzly", 100, 5}}},
        {3, {{"Turkey", 100, 5}}},
        {4, {{"Cowboy", 20, 10}, {"Ranger", 20, 10}, {"Brawler", 20, 10}, {"Scout", 20, 10}, {"Healer", 20, 10}}},
        {7, {{"Bartender", 100, 5}}},
        {8, {{"Sheriff", 100, 5}}},
    };
    ASSERT_EQ(parties.Table.size(), 500u);
    for (const Row& r : rows) {
        const auto& got = MembersOf(r.index);
        ASSERT_EQ(got.size(), r.members.size()) << r.index;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const auto& [cls, weight, most] = r.members[i];
            EXPECT_EQ(got[i].unitclass, classes.FindClass(cls)) << r.index << " " << cls;
            // Guards the comparison above: if neither side could resolve the name, two zeros would
            // compare equal.
            EXPECT_NE(got[i].unitclass, 0) << cls;
            EXPECT_EQ(got[i].chancetospawn, weight) << r.index << " " << cls;
            EXPECT_EQ(got[i].spawnnumber, most) << r.index << " " << cls;
            EXPECT_EQ(got[i].vulnerability, 1);
            EXPECT_EQ(got[i].ID, 0);
            // A hex of -1, -1 is passed on to the unit as its combat position, as the seeded test
            // shows for x.
            EXPECT_EQ(got[i].combathex.x, -1);
            EXPECT_EQ(got[i].combathex.y, -1);
        }
    }
    for (int empty : {0, 5, 6, 9, 100, 499}) EXPECT_TRUE(MembersOf(empty).empty()) << empty;

    const auto& items = parties.Table[1].items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].type, T::Explosive);
    EXPECT_EQ(items[0].cat, 0);
    EXPECT_EQ(items[0].lvl, 1);
    EXPECT_EQ(items[0].num, 1);
    for (int i : {2, 3, 4, 7, 8}) EXPECT_TRUE(parties.Table[static_cast<std::size_t>(i)].items.empty()) << i;
}

// First pools: template 1 holds 20 entries each of Cowboy, Ranger, Brawler and Scout, then 10 of
// Healer; template 4 holds 20 of each of the five; a heavy member is a pool of one.
TEST_F(PartyTemplates, PinnedDrawsWalkTheWeightedPoolInListOrder) {
    struct Case {
        int index;
        int entry;
        const char* drawn;
    };
    // Entries sit on both sides of the borders between members: 19 is the last Cowboy, 20 the
    // first Ranger. A pin past the end lands on the last entry, so 500 in template 1 gives entry
    // 89, a Healer. In a pool of one, such as template 2, a pin of 50 still gives the single
    // member.
    const Case cases[] = {
        {1, 0, "Cowboy"},    {1, 19, "Cowboy"},    {1, 20, "Ranger"},  {1, 39, "Ranger"},  {1, 40, "Brawler"},
        {1, 60, "Scout"},    {1, 79, "Scout"},     {1, 80, "Healer"},  {1, 89, "Healer"},  {1, 500, "Healer"},
        {4, 79, "Scout"},    {4, 80, "Healer"},    {4, 99, "Healer"},  {4, 100, "Healer"}, {2, 0, "Grizzly"},
        {2, 50, "Grizzly"},  {3, 9, "Turkey"},     {7, 1, "Bartender"}, {8, 0, "Sheriff"},
    };
    for (const Case& c : cases) {
        // One member (the count draw), then the pool entry; later draws run free.
        platform::ScopedPins pins({1, c.entry});
        Units got = Fill(c.index, 1, 1);
        // Stops the test before got[0] is read from an empty list.
        ASSERT_EQ(got.size(), 1u) << c.index << "/" << c.entry;
        EXPECT_EQ(got[0]->name, c.drawn) << c.index << "/" << c.entry;
        EXPECT_EQ(got[0]->unitclass, classes.FindClass(c.drawn)) << c.index << "/" << c.entry;
    }
}

TEST_F(PartyTemplates, SpawnCountersCapEachMemberAndEndTheDrawsWhenUsedUp) {
    platform::Log::Capture log;
    Units grizzlies = Fill(2, 7, 7);
    // Seven are asked for, but the single member may spawn five times; after that nothing is left
    // to draw and the fill ends short.
    EXPECT_EQ(CountByName(grizzlies), (std::map<std::string, int>{{"Grizzly", 5}}));
    EXPECT_EQ(MembersOf(2)[0].spawnsleft, 0);
    // The log line counts the units already in the list when the fill begins, hence 0 although
    // five are added.
    EXPECT_TRUE(log.contains("FillParty index = 2 min 7 max 7 members = 0"));

    // Counters are reset by every fill, even one that draws nothing.
    Units none = Fill(2, 0, 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(MembersOf(2)[0].spawnsleft, 5);

    // A full template 1: every member drawn to its cap, so 25 of the 30 asked for.
    Units mixed = Fill(1, 30, 30);
    // Five members with a cap of 5 make 25. The weights affect the order of the draws but not this
    // total, because the request is larger than all caps together.
    EXPECT_EQ(mixed.size(), 25u);
    for (const auto& [name, n] : CountByName(mixed)) EXPECT_EQ(n, 5) << name;
    for (const Member& m : MembersOf(1)) EXPECT_EQ(m.spawnsleft, 0);

    // Appends to what the list already holds, and the log counts those.
    log.clear();
    // The swap puts two fresh Turkeys into none and drops its old content. The next call passes
    // that same list, so it logs 2 and ends with 3.
    Fill(3, 2, 2).swap(none);
    parties.FillParty(3, 1, 1, 1, 1, 1, 1, 0, none);
    EXPECT_EQ(none.size(), 3u);
    EXPECT_TRUE(log.contains("members = 2"));
}

TEST_F(PartyTemplates, SeededRunsAtLevelOneStayWithinTheCaps) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Fixed seeds make a failing run repeatable. The checks are limits and not exact draws, so
        // they hold for any seed.
        platform::Random::shared().seed(seed);
        Units got = Fill(4, 10, 20);
        // The minimum can be relied on because the five caps add up to 50, more than the 20 that
        // may be asked for.
        EXPECT_GE(got.size(), 10u) << seed;
        EXPECT_LE(got.size(), 20u) << seed;
        std::map<std::string, int> n = CountByName(got);
        for (const Member& m : MembersOf(4)) {
            // Members carry a class number while the units are counted by name, so the class row
            // translates between them.
            const std::string& name = classes.Row(m.unitclass).unitclass;
            EXPECT_LE(n[name], 10) << seed << " " << name;
            // One spawn is used up for each unit made. For a class that was not drawn, the lookup
            // yields 0 and the counter must still be 10.
            EXPECT_EQ(m.spawnsleft, 10 - n[name]) << seed << " " << name;
        }
        for (const auto& u : got) {
            EXPECT_EQ(u->level, 1) << seed;
            EXPECT_EQ(u->UnitID, 0);
            EXPECT_EQ(u->combatposx, -1);
            // New units have at least 50 health, a floor tested on its own further down.
            EXPECT_GE(u->SkillCurrent(S::HEALTH), 50) << u->name;
        }
    }
}

TEST_F(PartyTemplates, AHeavyMemberTakesEveryDrawWhileItHasSpawnsLeft) {
    // A reference, so the assignment below rewrites template 10 in the table that Fill reads.
    auto& t = parties.Table[10].units;
    auto member = [&](const char* cls, int weight, int most) {
        Member m;
        m.unitclass = classes.FindClass(cls);
        m.chancetospawn = weight;
        m.spawnnumber = most;
        return m;
    };
    // Cowboy stands first, yet the members of weight 100 go before it, in list order and until
    // their caps are used up: 2 Grizzly, 5 Turkey, then 2 Cowboy make the 9 asked for. Scout has
    // spawns left but no weight, so it gets no place in the pool.
    t = {member("Cowboy", 20, 5), member("Grizzly", 100, 2), member("Turkey", 100, 5), member("Scout", 0, 5)};
    // A member with its own hex hands it to the units made from it, which shows on the two
    // Cowboys.
    t[0].combathex = Coords(3, 4, 0);
    Units got = Fill(10, 9, 9);
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[0]->name, "Grizzly");
    EXPECT_EQ(got[1]->name, "Grizzly");
    // Then the next heavy member alone, then Cowboy once both are used up; weight 0 never.
    for (int i = 2; i < 7; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)]->name, "Turkey") << i;
    for (int i = 7; i < 9; ++i) {
        EXPECT_EQ(got[static_cast<std::size_t>(i)]->name, "Cowboy") << i;
        EXPECT_EQ(got[static_cast<std::size_t>(i)]->combatposx, 3);
        EXPECT_EQ(got[static_cast<std::size_t>(i)]->combatposy, 4);
    }
}

TEST_F(PartyTemplates, SpecialMembersAndTheHealthFloor) {
    Member m;
    m.unitclass = classes.FindClass("Cowboy");
    struct Case {
        int id;
        const char* name;
    };
    // The first three ids replace the member's class, so a Cowboy entry yields a Bear. The
    // greenhorn id keeps the class and its name.
    for (const Case& c : {Case{PartyLUTClass::ID_BEAR, "Bear"}, Case{PartyLUTClass::ID_BUFFALO, "Buffalo"},
                          Case{PartyLUTClass::ID_SNAKE, "Snake"}, Case{PartyLUTClass::ID_GREENHORN, "Cowboy"}}) {
        m.ID = c.id;
        EXPECT_EQ(parties.MakeUnitForID(m, 1, 1, 1, 1, 0)->name, c.name) << c.id;
    }
    m.ID = 0;
    // The baseline comes from a separate unit made with the same arguments, so the difference of
    // 500 is due to the id alone.
    int plainAim = parties.MakeUnitForID(m, 1, 1, 1, 1, 0)->Skill(S::AIM)->GetFloor();
    m.ID = PartyLUTClass::ID_GUNSLINGER;
    EXPECT_EQ(parties.MakeUnitForID(m, 1, 1, 1, 1, 0)->Skill(S::AIM)->GetFloor(), plainAim + 500);

    // A class made weak on purpose: its units leave with exactly 50 health.
    m.ID = 0;
    // Taking the health entries out of the class's guide lets its units start below the floor.
    std::erase_if(classes.Table[static_cast<std::size_t>(m.unitclass)].SkillLevelGuide,
                  [](const auto& g) { return g.skill == S::HEALTH; });
    UnitClass plain;
    plain.Create("x", m.unitclass, 0);
    // Proves that the class really is weak without the floor; otherwise the 50 below could come
    // from the class itself.
    ASSERT_LT(plain.SkillCurrent(S::HEALTH), 50);
    auto weak = parties.MakeUnitForID(m, 1, 1, 1, 1, 0);
    EXPECT_EQ(weak->SkillCurrent(S::HEALTH), 50);
}

TEST_F(PartyTemplates, TemplateItemsGoToTheBackpackAndOutsideNumbersAreEmpty) {
    PartyClass party;
    parties.FillPartyItems(1, party);
    ASSERT_EQ(party.Backpack.itemlist.size(), 1u);
    // The assertion on the size comes first because this reads the first entry directly.
    EXPECT_EQ(party.Backpack.itemlist[0]->item->type, T::Explosive);
    EXPECT_EQ(party.Backpack.itemlist[0]->item->level, 1);
    EXPECT_EQ(party.Backpack.itemlist[0]->number, 1);

    PartyClass plain;
    parties.FillPartyItems(2, plain);
    EXPECT_TRUE(plain.Backpack.itemlist.empty());

    // Template numbers come from map files.
    for (int index : {0, -3, 500, 100000}) {
        // A new capture in each round keeps one index's messages from satisfying the checks of the
        // next.
        platform::Log::Capture log;
        Units got = Fill(index, 3, 3);
        EXPECT_TRUE(got.empty()) << index;
        // The fill logs its request even when the number has no template.
        EXPECT_TRUE(log.contains("FillParty index = " + std::to_string(index))) << index;
        PartyClass p;
        parties.FillPartyItems(index, p);
        EXPECT_TRUE(p.Backpack.itemlist.empty()) << index;
        EXPECT_TRUE(log.contains("FillPartyItems: no party template " + std::to_string(index))) << index;
    }
}

}  // namespace
