// Item stacks: emptiness, matching, deep copies, the factory's entry point, gold, treasure,
// random loot and class equipment.
#include <gtest/gtest.h>

#include <set>

#include "item_fixture.h"
#include "platform/Log.h"
#include "tables/UnitClassLUTClass.h"

namespace {

// Drives one item slot through its public calls and checks the item and count it ends up with.
// Random paths become predictable through platform::ScopedPins, whose values are used up in the
// order the code draws, so a pin list has to follow the exact sequence of rolls. Where a test is
// about clearing, the slot is filled beforehand, so that an empty result shows the call removed
// the old contents. The fixture supplies the skill rows that item names and book choices read.
class ItemSlotTest : public ItemFixture {};

// A slot is empty when either half is missing: a count of 5 without an item, or a rifle with count
// 0. GetRange follows the same rule, so the rifle's 9 appears once the count is 1.
TEST_F(ItemSlotTest, EmptyWhenNoItemOrNoCopies) {
    ItemSlotClass s;
    EXPECT_TRUE(s.IsEmpty());
    s.number = 5;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetRange(), 0);
    s = Made(T::Rifle, 3, 1, 0);
    ASSERT_TRUE(s.item);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetRange(), 0);
    s.number = 1;
    EXPECT_EQ(s.GetRange(), 9);
    s.Clear();
    EXPECT_FALSE(s.item);
    EXPECT_EQ(s.number, 0);
}

// Id 0 and type None mean "nothing" and match no slot, even one whose item holds exactly those
// values. A count of 0 also blocks a match, although the item object is still there.
TEST_F(ItemSlotTest, MatchesIdAndType) {
    ItemSlotClass s;
    s.item = std::make_unique<ItemClass>();
    s.number = 1;
    EXPECT_FALSE(s.MatchesID(0));  // even though the item's id is 0
    s.item->SetID(1001);
    s.item->type = T::Meat;
    EXPECT_TRUE(s.MatchesID(1001));
    EXPECT_FALSE(s.MatchesID(1002));
    EXPECT_TRUE(s.MatchesType(T::Meat));
    EXPECT_FALSE(s.MatchesType(T::Pelt));
    s.item->type = T::None;
    EXPECT_FALSE(s.MatchesType(T::None));
    s.item->type = T::Meat;
    s.number = 0;
    EXPECT_FALSE(s.MatchesID(1001));
    EXPECT_FALSE(s.MatchesType(T::Meat));
}

TEST_F(ItemSlotTest, CopyItemIsDeepAndRespectsEmptiness) {
    ItemSlotClass src = Made(T::Boots, 1, 2, 4);
    ItemSlotClass dst = Made(T::Hat, 1, 1, 9);
    // The count comes from the argument, not from the source's 4 or the 9 hats being replaced.
    dst.CopyItem(src, 3);
    EXPECT_EQ(dst.number, 3);
    EXPECT_NE(dst.item.get(), src.item.get());
    // Editing the copy would show through in the source if both slots shared one item or its skill
    // list.
    dst.item->AddSkill(S::MOBILITY, 500);
    dst.item->name = "Changed";
    EXPECT_EQ(src.item->skills[0].level, 100);
    EXPECT_EQ(src.item->name, "Leather Shoes L2");

    // Copying with count 0 still creates the item, so code that tests only the pointer would take
    // this slot for a filled one. Copying from a slot without an item drops the pointer as well.
    dst.CopyItem(src, 0);
    EXPECT_TRUE(dst.item);
    EXPECT_TRUE(dst.IsEmpty());

    ItemSlotClass empty;
    dst.CopyItem(empty, 3);
    EXPECT_FALSE(dst.item);
    EXPECT_TRUE(dst.IsEmpty());
}

TEST_F(ItemSlotTest, PutItemBuildsOrRefusesEveryType) {
    // Types outside this set must be refused, and a refusal still wipes what the slot held. A type
    // newly supported by Put_Item has to be added here.
    const std::set<T> built{
        T::Gold, T::Medkit, T::Canteen, T::Ring, T::Claws, T::Dagger, T::Axe, T::Arrow, T::Bow, T::Book,
        T::Scroll, T::Throwing_Knives, T::Pistol, T::Rifle, T::Shotgun, T::Explosive, T::Brass_Knuckles,
        T::Rock, T::Hat, T::Vest, T::Boots, T::Pelt, T::Antlers, T::Meat, T::Teeth, T::Scalp,
    };
    for (int t = 0; t <= ItemClass::TYPE_COUNT; ++t) {  // one past Scalp too
        const T type = static_cast<T>(t);
        ItemSlotClass s = Made(T::Medkit, 0, 1, 2);  // a filled slot is cleared first either way
        const bool ok = s.Put_Item(type, 1, 2, 3);
        SCOPED_TRACE(t);
        EXPECT_EQ(ok, built.count(type) == 1);
        if (!ok) {
            EXPECT_FALSE(s.item);
            EXPECT_EQ(s.number, 0);
            continue;
        }
        EXPECT_EQ(s.number, 3);
        // Weapons and clothing always come out stackable; every built kind does, but claws and gold.
        EXPECT_EQ(s.item->CanStack(), type != T::Claws && type != T::Gold) << s.item->name;
        // Books are left out of the type comparison here; TreasureCodes checks the type of a book
        // from the treasure path.
        if (type != T::Book) {
            EXPECT_EQ(s.item->type, type);
        }
    }
}

// The routes to gold differ: Put_Gold names the item GOLD with icon 0, while Put_Item leaves a
// BLANK item with icon 1 and level 0, ignoring the level 4 it was given.
TEST_F(ItemSlotTest, GoldByAmountByPutItemAndByLevel) {
    ItemSlotClass g;
    g.Put_Gold(250);
    EXPECT_EQ(g.item->type, T::Gold);
    EXPECT_EQ(g.item->name, "GOLD");
    EXPECT_EQ(g.item->icon, 0);
    EXPECT_EQ(g.number, 250);

    ItemSlotClass p = Made(T::Gold, 0, 4, 7);
    EXPECT_EQ(p.item->name, "BLANK");
    EXPECT_EQ(p.item->icon, 1);
    EXPECT_EQ(p.item->level, 0);

    {
        platform::ScopedPins pins({2, -1});  // level 2, lowest amount
        g.Put_Gold(2, 2);
        EXPECT_EQ(g.number, 6);
    }
    {
        // A pin beyond the limits lands on the nearest bound: at level 2, -1 gives 6 and 1000
        // gives 60. The unpinned loop below checks that ordinary draws stay between those two.
        platform::ScopedPins pins({2, 1000});
        g.Put_Gold(2, 2);
        EXPECT_EQ(g.number, 60);
    }
    for (int i = 0; i < 50; ++i) {
        g.Put_Gold(2, 2);
        EXPECT_GE(g.number, 6);
        EXPECT_LE(g.number, 60);
    }
}

TEST_F(ItemSlotTest, TreasureCodes) {
    ItemSlotClass s;
    // Codes with no treasure behind them must empty the slot, so gold is put in before each one.
    for (int code : {0, 7, 12, 14, 1000, 1002}) {
        s.Put_Gold(5);
        s.Put_Random_Treasure(code);
        EXPECT_TRUE(s.IsEmpty()) << code;
    }

    s.Put_Random_Treasure(1001);
    EXPECT_EQ(s.item->type, T::Meat);
    EXPECT_EQ(s.item->GetID(), 1001);
    EXPECT_EQ(s.number, 1);

    // With these two rows above tier 1, code 10 must pass them over. A book's id is the index of
    // its skill, which is how the loop looks up the tier.
    SetTier(S::TOWN_GATE, 2);
    SetTier(S::METEOR, 3);
    for (int i = 0; i < 20; ++i) {
        s.Put_Random_Treasure(10);
        EXPECT_EQ(s.item->type, T::Book);
        EXPECT_EQ(s.number, 1);
        EXPECT_LE(skills.Table[static_cast<std::size_t>(s.item->GetID())].level, 1);
    }

    s.Put_Random_Treasure(11);
    EXPECT_EQ(s.item->level, 5);
    EXPECT_EQ(s.number, 1);

    {
        platform::ScopedPins pins({10});  // the nothing roll
        s.Put_Random_Treasure(3);
        EXPECT_TRUE(s.IsEmpty());
    }
    {
        // 11 gets past the nothing roll, 31 selects gold where 30 selects an item, 3 is the level,
        // and 300 is cut to that level's top amount, 90.
        platform::ScopedPins pins({11, 31, 3, 300});  // gold of level 3
        s.Put_Random_Treasure(3);
        EXPECT_EQ(s.item->type, T::Gold);
        EXPECT_EQ(s.number, 90);
    }
    {
        // Item roll, then a consumable: k 8 gives a canteen of the code's level, count 4.
        platform::ScopedPins pins({11, 30, 20, 8, 3, 4});
        // The first two pins pass the nothing roll and choose an item; from 20 on, the draws are
        // those of Put_Random_Item, as in the next test.
        s.Put_Random_Treasure(3);
        EXPECT_EQ(s.item->type, T::Canteen);
        EXPECT_EQ(s.item->level, 3);
        EXPECT_EQ(s.number, 4);
    }
}

TEST_F(ItemSlotTest, RandomItemAndEquipmentDraws) {
    ItemSlotClass s;
    {
        // 20 is on the consumable side of the first roll and 21 on the equipment side. Here 7
        // picks the medkit, 2 its level and 5 its count.
        platform::ScopedPins pins({20, 7, 2, 5});
        s.Put_Random_Item(1, 3);
        EXPECT_EQ(s.item->type, T::Medkit);
        EXPECT_EQ(s.item->level, 2);
        EXPECT_EQ(s.number, 5);
    }
    {
        platform::ScopedPins pins({21, 11, 3, 1});  // the last of the equipment list, level 3
        s.Put_Random_Item(1, 3);
        EXPECT_EQ(s.item->type, T::Vest);
        EXPECT_EQ(s.item->level, 3);
        EXPECT_EQ(s.number, 1);
    }
    {
        // Only the type is checked, so the draws after the second come from the seeded source.
        platform::ScopedPins pins({21, 3});
        s.Put_Random_Item(1, 1);
        EXPECT_EQ(s.item->type, T::Arrow);
    }
}

TEST_F(ItemSlotTest, ClassEquipmentDrawsByWeight) {
    using E = UnitClassLUTClass::ClassEquipment;
    auto entry = [](std::uint8_t kind, T type, int cat, int chances) {
        E e;
        e.type = kind;
        e.itemtype = type;
        e.cat = static_cast<std::uint8_t>(cat);
        e.chances = static_cast<std::uint8_t>(chances);
        return e;
    };
    // The unique entry's weight of 5 must not count. The generic weights 2 and 1 add up to 3, so
    // picks 0 and 1 fall on the dagger and 2 on the pistol; counting the sword would shift every
    // pick.
    const std::vector<E> list{
        entry(E::TYPE_UNIQUE, T::Sword, 0, 5),
        entry(E::TYPE_GENERIC, T::Dagger, 1, 2),
        entry(E::TYPE_GENERIC, T::Pistol, 3, 1),
    };
    ItemSlotClass s;
    struct Case { int pick; T type; const char* name; };
    const Case cases[] = {{0, T::Dagger, "Knife L2"}, {1, T::Dagger, "Knife L2"}, {2, T::Pistol, "Revolver L2"}};
    for (const Case& c : cases) {
        // The second pin is the level, drawn from 1 to 3, and shows up as L2 in the name.
        platform::ScopedPins pins({c.pick, 2});
        s.FillFromClassEquipList(list, 1, 3, false);
        EXPECT_EQ(s.item->type, c.type);
        EXPECT_EQ(s.item->name, c.name);
        EXPECT_EQ(s.number, 1);
    }
    // With no generic entry there is nothing to draw, and the pistol from the last case must be
    // gone.
    s.FillFromClassEquipList({entry(E::TYPE_UNIQUE, T::Sword, 0, 3)}, 1, 1, false);
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(ItemSlotTest, UniqueItemsLeaveTheSlotEmpty) {
    ItemSlotClass s = Made(T::Medkit, 0, 1, 3);
    // Index 0 meets the filled slot; the later ones check that an already empty slot stays empty.
    for (int index : {0, 1, 50, -1}) {
        s.Put_Unique_Item(index);
        EXPECT_TRUE(s.IsEmpty());
    }
}

TEST_F(ItemSlotTest, DebugPrintStats) {
    ItemSlotClass s = Made(T::Medkit, 0, 1, 3);
    platform::Log::Capture cap;
    s.Debug_PrintStats();
    // An empty slot prints nothing for the item, which leaves two spaces before "number". The
    // expected text depends on that.
    ItemSlotClass().Debug_PrintStats();
    ASSERT_EQ(cap.lines().size(), 2u);
    EXPECT_EQ(cap.lines()[0], "ItemSlotClass.item = ItemClass number = 3");
    EXPECT_EQ(cap.lines()[1], "ItemSlotClass.item =  number = 0");
}

}  // namespace
