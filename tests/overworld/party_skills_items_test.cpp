// A party's skill queries (the best member, its value, the sum) and the search for an item on
// it, backpack and worn.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "model/PartyClass.h"
#include "model/unit_maker.h"

namespace {

constexpr int kLocks = 16;

struct Member {
    int value;  // -1: never learned
    bool alive;
};

// Roster order becomes member order, so a row number in the roster is the index that bestWho and
// the training loops compare with. A value of 0 still goes through Give, which keeps a skill
// learned at 0 apart from one never learned.
PartyClass PartyWith(const std::vector<Member>& roster) {
    PartyClass p;
    for (const Member& m : roster) {
        auto u = std::make_shared<UnitClass>(testunits::MakeUnit());
        if (m.value >= 0) testunits::Give(*u, kLocks, m.value);
        if (!m.alive) u->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        p.members.push_back(u);
    }
    return p;
}

// Floor, experience and boredom are taken together, so a change in one of them is enough to count
// as training. The pointer from Skill is dereferenced without a check, and members with value -1
// come through here too, so the lookup has to yield an object for them as well.
auto TrainState(const UnitClass& u) {
    const SkillClass& s = *u.Skill(kLocks);
    return std::make_tuple(s.GetFloor(), s.GetExperience(), s.GetBoredom());
}

struct SkillCase {
    const char* what;
    std::vector<Member> roster;
    int combined;
    int best;      // UsePartySkill
    int bestWho;   // the one member that trains, -1 none
};

const SkillCase kSkillCases[] = {
    {"nobody has it", {{-1, true}, {-1, true}}, 0, 0, -1},
    {"a tie keeps the earlier member", {{30, true}, {50, true}, {50, true}}, 130, 50, 1},
    {"the fallen count for nothing", {{90, false}, {40, true}}, 40, 40, 1},
    {"all fallen", {{90, false}, {40, false}}, 0, 0, -1},
    {"a learned skill at 0 is never chosen", {{0, true}, {0, true}}, 0, 0, -1},
};

}  // namespace

TEST(PartySkills, CombinedAndBestMemberByTable) {
    for (const SkillCase& c : kSkillCases) {
        SCOPED_TRACE(c.what);
        PartyClass p = PartyWith(c.roster);
        EXPECT_EQ(p.GetCombinedPartySkill(kLocks, false), c.combined);
        EXPECT_EQ(p.UsePartySkill(kLocks, false), c.best);
        const PartyClass::MemberSkillSearchClass found = p.FindMemberWithTheHighestSkillOf(kLocks);
        EXPECT_EQ(found.who, c.bestWho);
        EXPECT_EQ(found.level, c.best);

        // The snapshot comes after the queries that pass false and right before the one that
        // passes true, so a difference belongs to the training call alone. decltype only names the
        // tuple type; members[0] is not evaluated there.
        std::vector<decltype(TrainState(*p.members[0]))> before;
        for (const auto& m : p.members) before.push_back(TrainState(*m));
        p.UsePartySkill(kLocks, true);
        for (std::size_t i = 0; i < p.members.size(); ++i) {
            const bool trained = TrainState(*p.members[i]) != before[i];
            // Comparing the two booleans checks both directions: the chosen member must change and
            // the others must not. With bestWho -1 no index matches, so a change in anyone fails.
            EXPECT_EQ(trained, static_cast<int>(i) == c.bestWho) << "member " << i;
        }
    }
}

TEST(PartySkills, CombinedWithTrainTrainsEveryLivingHolder) {
    PartyClass p = PartyWith({{30, true}, {-1, true}, {50, false}, {20, true}});
    std::vector<decltype(TrainState(*p.members[0]))> before;
    for (const auto& m : p.members) before.push_back(TrainState(*m));
    // The living holders give 30 + 20 = 50; counting the fallen member as well would give 100.
    EXPECT_EQ(p.GetCombinedPartySkill(kLocks, true), 50);
    const bool expected[] = {true, false, false, true};
    for (std::size_t i = 0; i < p.members.size(); ++i)
        EXPECT_EQ(TrainState(*p.members[i]) != before[i], expected[i]) << "member " << i;
}

namespace {

std::shared_ptr<ItemSlotClass> Stack(ItemClass::Types type, int id, int count) {
    auto slot = testunits::Item(type, ItemClass::AttackTypes::None, ItemClass::Flags::None, count);
    slot->item->SetID(id);
    return slot;
}

// Two stacks of the quest meat around other items, and one worn charm with its own id.
PartyClass Carrier() {
    PartyClass p = PartyWith({{-1, true}, {-1, true}});
    p.Backpack.itemlist = {Stack(ItemClass::Types::Meat, 1001, 2), Stack(ItemClass::Types::Potion, 0, 3),
                           Stack(ItemClass::Types::Meat, 1001, 1), Stack(ItemClass::Types::Meat, 7, 1)};
    p.members[1]->Charm2 = Stack(ItemClass::Types::Ring, 1001, 1);
    return p;
}

std::vector<int> Counts(const PartyClass& p) {
    std::vector<int> n;
    for (const auto& s : p.Backpack.itemlist) n.push_back(s->number);
    return n;
}

struct ItemCase {
    const char* what;
    ItemClass::Types type;
    int id;
    bool equippedOK;
    bool remove;
    bool found;
    std::vector<int> countsAfter;
    bool charmLeft;
};

// In the first row the stacks of 1001 go from 2 to 1 and from 1 to 0, and the second leaves the
// list: {2, 3, 1, 1} becomes {1, 3, 1}. In the next row id 0 also reaches the meat with id 7,
// whose only piece goes, leaving {1, 3}.
const ItemCase kItemCases[] = {
    {"every matching stack gives one, the emptied one goes", ItemClass::Types::Meat, 1001, false, true, true,
     {1, 3, 1}, true},
    {"id 0 matches any stack of the type", ItemClass::Types::Meat, 0, false, true, true, {1, 3}, true},
    {"a look takes nothing", ItemClass::Types::Meat, 1001, true, false, true, {2, 3, 1, 1}, true},
    {"worn items match by id whatever the type", ItemClass::Types::Shield, 1001, true, true, true,
     {2, 3, 1, 1}, false},
    {"worn items are not looked at without equippedOK", ItemClass::Types::Shield, 1001, false, true, false,
     {2, 3, 1, 1}, true},
    {"id 0 never finds a worn item", ItemClass::Types::Ring, 0, true, false, false, {2, 3, 1, 1}, true},
    {"type None matches no stack", ItemClass::Types::None, 0, false, false, false, {2, 3, 1, 1}, true},
};

}  // namespace

TEST(PartyItems, FindItemOnPartyByTable) {
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.what);
        PartyClass p = Carrier();
        EXPECT_EQ(p.FindItemOnParty(c.type, c.id, c.equippedOK, c.remove), c.found);
        EXPECT_EQ(Counts(p), c.countsAfter);
        // Charm2 is dereferenced after the search, so taking a worn item must empty its slot and
        // leave the pointer set.
        EXPECT_EQ(!p.members[1]->Charm2->IsEmpty(), c.charmLeft);
    }
}

TEST(PartyItems, StacksAlreadyEmptyLeaveTheBackpackOnAnySearch) {
    PartyClass p = Carrier();
    // The search asks for a type nobody carries and passes false for remove, yet this potion stack
    // is gone afterwards: dropping empty stacks depends neither on a match nor on taking.
    p.Backpack.itemlist[1]->number = 0;
    EXPECT_FALSE(p.FindItemOnParty(ItemClass::Types::Sword, 0, false, false));
    EXPECT_EQ(Counts(p), (std::vector<int>{2, 1, 1}));
}
