// The backpack: adding with merges and caps, removing by identity, combining and swapping by drag
// and drop, cleaning, sorting and the start items.
#include <gtest/gtest.h>

#include <vector>

#include "item_fixture.h"
#include "model/BagClass.h"

namespace {

// Every test gets a freshly built fixture, so the bag starts empty and no stack carries over from
// one test to the next.
class BagTest : public ItemFixture {
protected:
    BagClass bag;

    // Lists the stack sizes in bag order, so one comparison checks the number of stacks, their
    // sizes and their places. It dereferences each entry unchecked and must not be called while
    // the list holds a null.
    std::vector<int> Counts() const {
        std::vector<int> c;
        for (const auto& s : bag.itemlist) c.push_back(s->number);
        return c;
    }
    // Needs more than Counts: each entry must be non-null and must also hold an item, since the
    // name is read through both pointers.
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& s : bag.itemlist) n.push_back(s->item->name);
        return n;
    }
    // Passes 0 as the number to add, which AddItem takes to mean the whole stack, so count alone
    // decides how many go in.
    void Add(T type, int category, int lvl, int count, bool cap = false) {
        bag.AddItem(Made(type, category, lvl, count), 0, cap);
    }
};

// Existing stacks are topped up in list order before a new one is opened. Adding 30 to {90, 95}
// puts 9 on the first and 4 on the second, and the remaining 17 become a third stack.
TEST_F(BagTest, AddMergesIntoStacksOfAtMost99) {
    struct Case { std::vector<int> before; int add; std::vector<int> after; };
    const Case cases[] = {
        {{}, 150, {99, 51}},
        {{}, 250, {99, 99, 52}},
        {{90, 95}, 30, {99, 99, 17}},
        {{40}, 20, {60}},
        {{99}, 1, {99, 1}},
    };
    for (const Case& c : cases) {
        bag.itemlist.clear();
        for (int n : c.before) {
            // The stacks are pushed straight into the list because AddItem would merge them during
            // setup: 90 and then 95 would end as 99 and 86.
            bag.itemlist.push_back(std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, n)));
        }
        Add(T::Medkit, 0, 1, c.add);
        EXPECT_EQ(Counts(), c.after) << "adding " << c.add;
    }
}

TEST_F(BagTest, AddCopiesAndLeavesTheCallersStackAlone) {
    ItemSlotClass src = Made(T::Medkit, 0, 1, 10);
    // Asks for only two of the ten. The later call with 0 takes all ten, which brings the bag's
    // stack to 12.
    bag.AddItem(src, 2, false);
    ASSERT_EQ(Counts(), std::vector<int>{2});
    EXPECT_EQ(src.number, 10);
    EXPECT_NE(bag.itemlist[0]->item.get(), src.item.get());
    bag.AddItem(src, 0, false);
    EXPECT_EQ(Counts(), std::vector<int>{12});

    bag.AddItem(ItemSlotClass(), 5, false);  // an empty slot adds nothing
    EXPECT_EQ(bag.itemlist.size(), 1u);
}

TEST_F(BagTest, NonStackableItemsNeverMerge) {
    Add(T::Claws, 0, 1, 5);
    Add(T::Claws, 0, 1, 5);
    EXPECT_EQ(Counts(), (std::vector<int>{5, 5}));
    // The limit of 99 per stack holds even where merging does not: 120 is split into 99 and 21,
    // and the two stacks of 5 stay as they are.
    Add(T::Claws, 0, 1, 120);
    EXPECT_EQ(Counts(), (std::vector<int>{5, 5, 99, 21}));
}

TEST_F(BagTest, CapAt99CountsTheWholeBag) {
    Add(T::Medkit, 0, 1, 60);
    Add(T::Medkit, 0, 1, 35);  // 95 in all
    // 95 + 5 would be 100, so the whole addition is refused rather than trimmed to the 4 that
    // would fit. The next call adds exactly 4 and reaches 99.
    Add(T::Medkit, 0, 1, 5, true);
    EXPECT_EQ(Counts(), std::vector<int>{95});
    Add(T::Medkit, 0, 1, 4, true);
    EXPECT_EQ(Counts(), std::vector<int>{99});
}

TEST_F(BagTest, CapAt99AppliesToAWholeStackAdd) {
    Add(T::Medkit, 0, 1, 95);
    // num 0 means the whole stack of 50: resolved before the cap is tested.
    bag.AddItem(Made(T::Medkit, 0, 1, 50), 0, true);
    EXPECT_EQ(Counts(), std::vector<int>{95});
    bag.AddItem(Made(T::Medkit, 0, 1, 4), 0, true);
    EXPECT_EQ(Counts(), std::vector<int>{99});
}

TEST_F(BagTest, CountsSameItemsWhetherOrNotTheyStack) {
    Add(T::Claws, 0, 2, 3);
    Add(T::Claws, 0, 2, 4);
    Add(T::Claws, 0, 1, 9);
    // Only the two level 2 stacks count, 3 + 4 = 7. The 9 claws of level 1 are a different item
    // because the level is part of an item's identity.
    EXPECT_EQ(bag.CountItemsOfSameType(Made(T::Claws, 0, 2)), 7);
    EXPECT_EQ(bag.CountItemsOfSameType(Made(T::Medkit, 0, 2)), 0);
}

TEST_F(BagTest, RemoveItemByIdentity) {
    Add(T::Claws, 0, 1, 3);
    Add(T::Claws, 0, 1, 3);  // an equal but distinct stack
    // Holding a second owner keeps the removed stack alive, so the pointer comparison below cannot
    // match a new object that reuses its address.
    auto second = bag.itemlist[1];
    bag.RemoveItem(*second, 3);
    ASSERT_EQ(bag.itemlist.size(), 1u);
    EXPECT_NE(bag.itemlist[0], second);

    bag.RemoveItem(*bag.itemlist[0], 1);
    EXPECT_EQ(Counts(), std::vector<int>{2});
    bag.RemoveItem(*bag.itemlist[0], 10);  // more than it holds takes the stack out
    EXPECT_TRUE(bag.itemlist.empty());

    // This stack equals the one in the bag but is not in its list. Removing 2 lowers its own count
    // from 5 to 3 and must not fall through to the bag's equal stack.
    ItemSlotClass outside = Made(T::Medkit, 0, 1, 5);
    Add(T::Medkit, 0, 1, 5);
    bag.RemoveItem(outside, 2);
    EXPECT_EQ(outside.number, 3);
    EXPECT_EQ(Counts(), std::vector<int>{5});
}

// Taking the last unit drops the stack from the list but leaves its item in place, so code that
// still holds the pointer can read the name and skills of what was just used up.
TEST_F(BagTest, RemovedStackStaysUsableByItsHolder) {
    Add(T::Medkit, 0, 2, 1);
    std::shared_ptr<ItemSlotClass> held = bag.itemlist[0];
    bag.RemoveItem(*held, 1);
    EXPECT_TRUE(bag.itemlist.empty());
    EXPECT_EQ(held->number, 0);
    ASSERT_TRUE(held->item);
    EXPECT_EQ(held->item->name, "Medkit L2");
    EXPECT_EQ(held->item->skills[0].level, 800);
}

TEST_F(BagTest, DragOneStackOntoAnother) {
    struct Case { int upper, lower; std::vector<int> after; };
    // The result depends on the total and not on the direction of the drag: 60 and 70 make 130
    // either way, so the upper place gets 99 and the lower keeps 31. A total of 90 fits one stack,
    // and the emptied one leaves the list.
    const Case cases[] = {{60, 70, {99, 31}}, {70, 60, {99, 31}}, {60, 30, {90}}, {30, 60, {90}}};
    for (const Case& c : cases) {
        bag.itemlist.clear();
        auto upper = std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, c.upper));
        auto lower = std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, c.lower));
        bag.itemlist = {upper, lower};
        // The item list passes the stack at the lower list position first.
        bag.SwapItems(*upper, *lower);
        EXPECT_EQ(Counts(), c.after) << c.upper << " onto " << c.lower;
    }
}

// The two knives differ in level, so they are not the same item and trade places instead of
// merging. A stack from outside the bag has no place to trade, so the order stays as it was.
TEST_F(BagTest, SwapExchangesStacksThatCannotMerge) {
    Add(T::Dagger, 1, 1, 1);
    Add(T::Dagger, 1, 2, 1);
    bag.SwapItems(*bag.itemlist[0], *bag.itemlist[1]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Knife L2", "Knife L1"}));

    ItemSlotClass outside = Made(T::Dagger, 1, 1, 1);
    bag.SwapItems(outside, *bag.itemlist[0]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Knife L2", "Knife L1"}));
}

// A stack merged with itself would be source and target at once, which could change its count or
// remove it. Both the reference and the index form have to catch this.
TEST_F(BagTest, SameStackTwiceIsANoOp) {
    Add(T::Medkit, 0, 1, 60);
    bag.SwapItems(*bag.itemlist[0], *bag.itemlist[0]);
    EXPECT_EQ(Counts(), std::vector<int>{60});
    EXPECT_FALSE(bag.CombineItems(0, 0));
    EXPECT_EQ(Counts(), std::vector<int>{60});
}

TEST_F(BagTest, CombineRefusesOtherItemsAndBadIndices) {
    Add(T::Medkit, 0, 1, 5);
    Add(T::Canteen, 0, 1, 5);
    EXPECT_FALSE(bag.CombineItems(0, 1));
    // With two stacks the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(bag.CombineItems(0, 2));
    EXPECT_FALSE(bag.CombineItems(-1, 0));
    EXPECT_EQ(Counts(), (std::vector<int>{5, 5}));
}

TEST_F(BagTest, CleanMergesEveryPairAndPutsThePartialStackFirst) {
    Add(T::Medkit, 0, 1, 1);
    Add(T::Canteen, 0, 1, 4);
    // Pushed directly, since AddItem would merge these 60 into the Medkit already at the front.
    bag.itemlist.push_back(std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, 60)));
    // 50 + 60 = 110, so the later stack is filled to 99 and the earlier one keeps 11.
    bag.itemlist[0]->number = 50;
    bag.Clean();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Medkit L1", "Canteen L1", "Medkit L1"}));
    EXPECT_EQ(Counts(), (std::vector<int>{11, 4, 99}));

    bag.itemlist.clear();
    // Three partial stacks need more than one merge: a pass that stopped after the first pair
    // would leave two stacks instead of a single 60.
    for (int n : {10, 20, 30}) {
        bag.itemlist.push_back(std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, n)));
    }
    bag.Clean();
    EXPECT_EQ(Counts(), std::vector<int>{60});
}

TEST_F(BagTest, SortByTypeThenIdThenClean) {
    Add(T::Vest, 1, 1, 1);
    Add(T::Dagger, 2, 1, 1);
    Add(T::Medkit, 0, 1, 1);
    Add(T::Dagger, 1, 1, 1);
    // A second Medkit stack that only the cleaning step can join: 1 + 3 gives the 4 expected at
    // the front. The two knives share a type, so their order rests on the ID.
    bag.itemlist.push_back(std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, 3)));
    bag.Sort();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Medkit L1", "Knife L1", "Hunting Knife L1", "Wool Vest L1"}));
    EXPECT_EQ(Counts(), (std::vector<int>{4, 1, 1, 1}));
}

TEST_F(BagTest, NullEntriesFromASaveCountAsEmptyStacks) {
    bag.itemlist = {nullptr, std::make_shared<ItemSlotClass>(), std::make_shared<ItemSlotClass>(Made(T::Medkit, 0, 1, 5))};
    Add(T::Medkit, 0, 1, 5);
    EXPECT_EQ(bag.CountItemsOfSameType(Made(T::Medkit, 0, 1)), 10);
    EXPECT_FALSE(bag.CombineItems(0, 2));
    bag.SwapItems(*bag.itemlist[1], *bag.itemlist[2]);
    bag.Sort();
    // The null and the empty slot are neither dropped nor merged; they sort ahead of the Medkits,
    // whose stack of 5 + 5 ends at index 2.
    ASSERT_EQ(bag.itemlist.size(), 3u);
    EXPECT_EQ(bag.itemlist[2]->number, 10);
}

TEST_F(BagTest, StartItemsOfANewGame) {
    bag.SetPlayerStartItems(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Medkit L1", "Canteen L1"}));
    EXPECT_EQ(Counts(), (std::vector<int>{5, 1}));
}

TEST_F(BagTest, StartItemsOfATestGame) {
    bag.SetPlayerStartItems(true);
    // 2 + 54 additions; the bows (listed twice as Bow and Arrow) and the Derringers merge by level.
    ASSERT_EQ(bag.itemlist.size(), 2u + 54u - 4u);
    // Each merge turns two additions of 3 into one stack of 6, so four stacks of six account for
    // the 4 subtracted from the expected size.
    int sixes = 0;
    for (const auto& s : bag.itemlist) {
        if (s->number == 6) {
            ++sixes;
            EXPECT_TRUE(s->item->name.starts_with("Bow L") || s->item->name.starts_with("Derringer L"))
                << s->item->name;
        }
    }
    EXPECT_EQ(sixes, 4);
    EXPECT_EQ(bag.itemlist[2]->item->name, "Grenade L1");
    EXPECT_EQ(bag.itemlist[3]->item->name, "Grenade L2");
    EXPECT_EQ(bag.itemlist.back()->item->name, "Cowboy Boots L2");
    EXPECT_EQ(bag.itemlist.back()->number, 3);
}

}  // namespace
