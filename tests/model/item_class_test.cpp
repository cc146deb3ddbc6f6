// The item record: identity, granted skills, prices, usability and copies.
#include <gtest/gtest.h>

#include "item_fixture.h"
#include "model/ItemClass.h"
#include "platform/Log.h"

namespace {

using T = ItemClass::Types;
using F = ItemClass::Flags;

// Sets only the three fields that make up an item's identity, leaving the rest at the
// constructor's defaults. The level is stored in a byte, so values above 255 would wrap.
ItemClass Item(T type, int id, int level) {
    ItemClass i;
    i.type = type;
    i.SetID(id);
    i.level = static_cast<std::uint8_t>(level);
    return i;
}

TEST(ItemClassTest, ConstructorDefaults) {
    ItemClass i;
    EXPECT_EQ(i.name, "BLANK");
    EXPECT_EQ(i.type, T::None);
    EXPECT_EQ(i.GetFlags(), F::None);
    EXPECT_EQ(i.basecost, 0);
    // A skill type of 0 marks a free entry, which is what AddSkill looks for when it needs room.
    for (const auto& s : i.skills) {
        EXPECT_EQ(s.type, 0);
        EXPECT_EQ(s.level, 0);
    }
}

TEST(ItemClassTest, IdentityIsTypeIdAndLevelOnly) {
    ItemClass a = Item(T::Dagger, 20, 3);
    ItemClass b = Item(T::Dagger, 20, 3);
    b.name = "Other";
    b.damage = 999;
    b.SetFlag(F::Quest_Item);
    b.AddSkill(5, 100);
    EXPECT_TRUE(ItemClass::IsSameItem(a, b));

    // Each entry differs from a in exactly one field, and that field is named in the failure
    // message.
    struct Case { ItemClass other; const char* why; };
    const Case different[] = {
        {Item(T::Axe, 20, 3), "type"},
        {Item(T::Dagger, 21, 3), "UniqueID"},
        {Item(T::Dagger, 20, 4), "level"},
    };
    for (const Case& c : different) {
        EXPECT_FALSE(ItemClass::IsSameItem(a, c.other)) << c.why;
    }
}

TEST(ItemClassTest, SetIdKeepsLowSixteenBits) {
    ItemClass i;
    // Only the lower four hex digits fit, so 0x12345 loses its leading 1 and becomes 0x2345.
    i.SetID(0x12345);
    EXPECT_EQ(i.GetID(), 0x2345);
}

TEST(ItemClassTest, FlagTests) {
    ItemClass i;
    // Asking for no flags is met by any item, because there is no bit that could be missing.
    EXPECT_TRUE(i.CheckFlag(F::None));
    i.SetFlag(F::Stackable | F::Usable);
    EXPECT_TRUE(i.CheckFlag(F::Stackable | F::Usable));
    // All requested bits must be set: Stackable is there, but the missing Two_Handed makes the
    // whole test fail.
    EXPECT_FALSE(i.CheckFlag(F::Stackable | F::Two_Handed));
    i.RemoveFlag(F::Usable);
    EXPECT_EQ(i.GetFlags(), F::Stackable);

    struct Case { F flags; bool drop, sell, loot, unequip, stack; };
    // Quest items cannot be dropped, sold or looted but can still be taken off. Cant_Unequip
    // blocks taking off and also looting, yet leaves dropping and selling allowed.
    const Case cases[] = {
        {F::None, true, true, true, true, false},
        {F::Quest_Item, false, false, false, true, false},
        {F::Cant_Unequip, true, true, false, false, false},
        {F::Stackable, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        ItemClass item;
        item.SetFlag(c.flags);
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_EQ(item.CanDrop(), c.drop);
        EXPECT_EQ(item.CanSell(), c.sell);
        EXPECT_EQ(item.CanLoot(), c.loot);
        EXPECT_EQ(item.CanUnequip(), c.unequip);
        EXPECT_EQ(item.CanStack(), c.stack);
    }
}

TEST(ItemClassTest, AddSkillMergesFreesReusesAndClamps) {
    ItemClass i;
    // Type 0 stands for a free entry, so adding it must not occupy one, whatever the level.
    i.AddSkill(0, 500);
    EXPECT_EQ(i.skills[0].type, 0);

    i.AddSkill(5, 100);
    i.AddSkill(6, 50);
    i.AddSkill(5, 30);
    EXPECT_EQ(i.skills[0].type, 5);
    EXPECT_EQ(i.skills[0].level, 130);

    i.AddSkill(5, -130);  // back to zero frees the entry
    EXPECT_EQ(i.skills[0].type, 0);
    i.AddSkill(9, 7);     // and the freed entry is reused first
    EXPECT_EQ(i.skills[0].type, 9);
    EXPECT_EQ(i.skills[1].type, 6);

    // Skills 9 and 6 hold two of the four entries, and 10 and 11 take the others. Skill 12 then
    // finds neither an entry of its own type nor a free one.
    i.AddSkill(10, 1);
    i.AddSkill(11, 1);
    i.AddSkill(12, 1);  // a fifth skill is lost
    for (const auto& s : i.skills) {
        EXPECT_NE(s.type, 12);
    }

    ItemClass c;
    c.AddSkill(1, 20000);
    // Levels are limited in both directions, so a large penalty stops at -10000 just as a bonus
    // stops at 10000.
    c.AddSkill(2, -20000);
    EXPECT_EQ(c.skills[0].level, 10000);
    EXPECT_EQ(c.skills[1].level, -10000);
}

// Levels 0 and below cost a flat 10, and level 1 costs the base. Each further level adds the ramp
// in percent and drops the fraction at once: 25 becomes 37 and then 55, where rounding only at the
// end would give 56.
TEST(ItemClassTest, CalculateCostForLevel) {
    struct Case { int level, base, ramp, price; };
    const Case cases[] = {
        {0, 500, 50, 10}, {-3, 500, 50, 10}, {1, 500, 50, 500}, {1, 100, 50, 100},
        {2, 100, 50, 150}, {3, 100, 50, 225}, {2, 5, 50, 7}, {3, 25, 50, 55}, {4, 3, 100, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemClass::CalculateCostForLevel(c.level, c.base, c.ramp), c.price)
            << "level " << c.level << " base " << c.base << " ramp " << c.ramp;
    }
    // A steep ramp at a byte-sized level stays a valid price instead of wrapping.
    EXPECT_GT(ItemClass::CalculateCostForLevel(255, 1000, 100), 0);
}

TEST(ItemClassTest, CostBonusFromPositiveSkills) {
    ItemClass i;
    i.basecost = 1000;
    i.AddSkill(1, 300);
    i.AddSkill(2, 224);
    i.AddSkill(3, -400);  // penalties add nothing
    i.AddCostBonusFromSkills();
    // The positive levels sum to 524, and 524 / 25 is cut to 20 percent, which raises the price
    // from 1000 to 1200. Counting the penalty would have left only 124.
    EXPECT_EQ(i.basecost, 1000 + 1000 * (524 / 25) / 100);
}

TEST(ItemClassTest, SortOrderIsTypeTimesThousand) {
    // Scalp has the type value 44. Neither the ID nor the level is mixed in, so items of one type
    // tie and need a further rule to be ordered.
    EXPECT_EQ(Item(T::Scalp, 1, 1).GetSortOrder(), 44000);
    EXPECT_EQ(Item(T::None, 1, 1).GetSortOrder(), 0);
}

TEST(ItemClassTest, CopyItemIsDeep) {
    ItemClass src = Item(T::Ring, 25, 2);
    src.name = "Flame Ring L2";
    src.SetFlag(F::Stackable);
    src.defense = 10;
    src.basecost = 300;
    src.AddSkill(23, 200);

    ItemClass copy;
    copy.CopyItem(src);
    EXPECT_TRUE(ItemClass::IsSameItem(copy, src));
    EXPECT_EQ(copy.name, src.name);
    EXPECT_EQ(copy.GetFlags(), src.GetFlags());
    EXPECT_EQ(copy.defense, 10);
    EXPECT_EQ(copy.basecost, 300);
    EXPECT_EQ(copy.skills[0].level, 200);

    // Changing the copy afterwards shows whether anything is shared: the ring's skill rises by 50
    // and a second skill is added, yet the source must keep 200 and a free second entry.
    copy.AddSkill(23, 50);
    copy.AddSkill(5, 10);
    copy.name[0] = 'X';
    EXPECT_EQ(src.skills[0].level, 200);
    EXPECT_EQ(src.skills[1].type, 0);
    EXPECT_EQ(src.name, "Flame Ring L2");
}

class ItemUseTest : public ItemFixture {};

TEST_F(ItemUseTest, CanUseByRowTypeOfFirstSkill) {
    struct Case { int skill; bool usable, inCombat, onMap; };
    const Case cases[] = {
        {S::ATTACK_EXPLOSIVE, true, true, false},  // combat spell
        {S::INCREASESKILL, true, false, true},     // map spell
        {S::HEAL, true, true, true},               // everywhere
        {S::STRENGTH, true, true, true},           // passive
        {0, true, true, true},                     // no skill reads the default row
        {S::HEAL, false, false, false},            // not usable at all
    };
    for (const Case& c : cases) {
        ItemClass i;
        if (c.usable) i.SetFlag(F::Usable);
        // For skill 0 this call adds nothing, so the item has no first skill and the lookup falls
        // to the default row. The case without the Usable flag fails in both places although HEAL
        // itself works everywhere.
        i.AddSkill(c.skill, 100);
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(i.CanUse(true), c.inCombat);
        EXPECT_EQ(i.CanUse(false), c.onMap);
    }
}

TEST_F(ItemUseTest, DebugPrintWritesFieldsSkillsAndDescription) {
    ItemSlotClass ring = Made(T::Ring, 0, 2);
    // Clears the skills the ring was made with, so that FIRE lands in entry 0, whose line is
    // checked below.
    ring.item->skills = {};
    ring.item->AddSkill(S::FIRE, 200);
    platform::Log::Capture cap;
    ring.item->Debug_PrintItem();
    const auto& l = cap.lines();
    // Stops the test before the fixed indices below could run past the end. One skill line in 17
    // also shows that free skill entries are not printed.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l.front(), "---------------------");
    EXPECT_EQ(l[1], "Print Item ID = " + std::to_string(ring.item->GetID()));
    EXPECT_EQ(l[2], "type = Ring");
    EXPECT_EQ(l[11], "defense = 10");
    EXPECT_EQ(l[14], "skills[0].type = FIRE level = 200");
    EXPECT_EQ(l[15], "desc = This RING gives a bonus to FIRE.");
    EXPECT_EQ(l.back(), "---------------------");
}

}  // namespace
