// The unit-class rows as data: aggregates over the whole table and spot rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/ItemSlotClass.h"
#include "platform/Log.h"
#include "unit_tables_fixture.h"

namespace {

// Checks the built class table at two depths: totals that shift when rows are added or dropped,
// and single cells that show where a change landed. Rows are reached by number through
// classes.Table, or by name through Row, which relies on FindClass. The later tests turn from the
// data to the lookups and the guide editing. One of them alters the table, but googletest makes a
// new fixture for each test, so the change does not reach the others.
class UnitClassTable : public UnitTablesFixture {};

TEST_F(UnitClassTable, AggregatesOverAllRows) {
    int used = 0, starting = 0, equipment = 0, guides = 0, charms = 0, drops = 0;
    std::set<std::string> names;
    for (const auto& row : classes.Table) {
        // Unused rows must still carry the name DEFAULT. They are skipped here so that their other
        // fields do not enter the totals or the per-row checks.
        if (!row.used) {
            EXPECT_EQ(row.unitclass, "DEFAULT");
            continue;
        }
        ++used;
        starting += row.startingclass;
        equipment += static_cast<int>(row.Weapons.size() + row.Helms.size() + row.Armor.size() + row.Boots.size());
        charms += static_cast<int>(row.Ring1.size() + row.Ring2.size());
        guides += static_cast<int>(row.SkillLevelGuide.size());
        drops += static_cast<int>(row.dropped_items.size());
        names.insert(row.unitclass);
        EXPECT_EQ(row.mobility, 100);
        EXPECT_EQ(row.desc, "NONE.");
        EXPECT_FLOAT_EQ(row.scale, 0.3f);
        EXPECT_EQ(row.combattype, UnitClassLUTClass::CAT_MELEE);
        EXPECT_FALSE(row.graphic.empty()) << row.unitclass;
        // The bound is exclusive, so 23 is the highest slot a row may name.
        for (short g : row.graphic) EXPECT_LT(g, 24) << row.unitclass;  // the 24 sprite slots
        // The list holds pointers so that the four vectors are not copied. The two ring lists are
        // left out because their total is checked to be zero below.
        for (const auto& lists : {&row.Weapons, &row.Helms, &row.Armor, &row.Boots})
            for (const auto& e : *lists) {
                EXPECT_EQ(e.type, UnitClassLUTClass::ClassEquipment::TYPE_GENERIC);
                EXPECT_EQ(e.chances, 1);
            }
        EXPECT_TRUE(row.canequip_head && row.canequip_body && row.canequip_feet && row.canequip_charm1 &&
                    row.canequip_charm2);
    }
    EXPECT_EQ(used, 12);  // ten classes and the two bodies battle spells make
    // As many distinct names as used rows means no duplicates, which matters because classes are
    // looked up by name.
    EXPECT_EQ(names.size(), 12u);
    // SpotRows finds rows 7 to 12 not to be starting classes, so these six are rows 1 to 6.
    EXPECT_EQ(starting, 6);
    // Rows 7 to 12 have one weapon each and no clothing, which makes 6. The other 21 entries
    // belong to the first six classes.
    EXPECT_EQ(equipment, 27);
    EXPECT_EQ(charms, 0);
    EXPECT_EQ(guides, 71);
    // These are the single drops of Grizzly and Turkey that AnimalsDropMeat looks at, so no other
    // class drops anything.
    EXPECT_EQ(drops, 2);
}

TEST_F(UnitClassTable, GrowthCellsOfTheFirstEightRows) {
    int levels = 0, offered = 0, bounds = 0;
    for (int row = 1; row <= 8; ++row) {
        const SkT& t = classes.Table[static_cast<std::size_t>(row)].SkillTemplate;
        for (int s = 0; s < 150; ++s) {
            levels += t.GetSkillLevel(s);
            // The comparison adds 1 for a cell with a level above zero, so this counts cells while
            // the line before sums their levels.
            offered += t.GetSkillLevel(s) > 0;
            bounds += t.GetSkillLow(s) + t.GetSkillHigh(s);
        }
    }
    EXPECT_EQ(levels, 1100);
    EXPECT_EQ(offered, 121);
    // Eight rows of 150 skills are 1200 cells. If all of them grew by 30 to 70 the sum would be
    // 1200 x 100 = 120000, so the remaining 520 is the net effect of cells with other ranges.
    EXPECT_EQ(bounds, 120520);

    // Totals can hide two changes that cancel out, so one cell from each of eight classes is
    // pinned too. Grizzly's REFLEXES has level 0 and is therefore not among the offered cells, yet
    // it still has a growth range.
    const struct { const char* cls; int skill, level, low, high; } spots[] = {
        {"Onaki", S::HEALTH, 1, 50, 90},     {"Healer", S::UNARMED, 7, 10, 30},
        {"Cowboy", S::WEALTH, 25, 30, 70},   {"Brawler", S::HEALTH, 1, 90, 130},
        {"Turkey", S::ENERGY, 1, 10, 30},    {"Ranger", S::ICE, 28, 30, 70},
        {"Scout", S::BERSERK, 25, 30, 70},   {"Grizzly", S::REFLEXES, 0, 30, 70},
    };
    for (auto c : spots) {
        const SkT& t = Row(c.cls).SkillTemplate;
        EXPECT_EQ(t.GetSkillLevel(c.skill), c.level) << c.cls << " " << c.skill;
        EXPECT_EQ(t.GetSkillLow(c.skill), c.low) << c.cls << " " << c.skill;
        EXPECT_EQ(t.GetSkillHigh(c.skill), c.high) << c.cls << " " << c.skill;
    }
}

// Compares all 150 cells with a template on which only Create was called, so a single line added
// to one of these classes shows up as a difference.
TEST_F(UnitClassTable, RowsOnTheWarriorPresetHaveNoLinesOfTheirOwn) {
    SkT warrior;
    warrior.Create(SkT::TYPE_WARRIOR);
    for (const char* cls : {"Bartender", "Sheriff", "Skeleton", "Wolf"}) {
        const SkT& t = Row(cls).SkillTemplate;
        for (int s = 0; s < 150; ++s) {
            EXPECT_EQ(t.GetSkillLevel(s), warrior.GetSkillLevel(s)) << cls << " " << s;
            EXPECT_EQ(t.GetSkillLow(s), warrior.GetSkillLow(s)) << cls << " " << s;
            EXPECT_EQ(t.GetSkillHigh(s), warrior.GetSkillHigh(s)) << cls << " " << s;
        }
    }
}

TEST_F(UnitClassTable, SpotRows) {
    // Fetched by number and then checked by name, which pins the row order as well as the
    // contents.
    const auto& healer = classes.Table[3];
    EXPECT_EQ(healer.unitclass, "Healer");
    EXPECT_EQ(healer.graphic, (std::vector<short>{2, 9, 12, 15, 16}));
    EXPECT_EQ(healer.playergraphic, 7);
    ASSERT_EQ(healer.Boots.size(), 1u);
    EXPECT_EQ(healer.Boots[0].itemtype, T::Boots);
    EXPECT_EQ(healer.Boots[0].cat, static_cast<int>(ItemClass::Footware_Category::LeatherShoes));

    const auto& onaki = classes.Table[1];
    EXPECT_FALSE(onaki.dualwieldOK);
    EXPECT_TRUE(onaki.Helms.empty());
    ASSERT_EQ(onaki.Weapons.size(), 1u);
    EXPECT_EQ(onaki.Weapons[0].itemtype, T::Axe);
    EXPECT_EQ(onaki.Weapons[0].cat, static_cast<int>(ItemClass::Axe_Category::Tomahawk));
    // The size is asserted first because back() on an empty vector is undefined. The last entry,
    // BOLT at level 6, is the one the catch-up test in UnitCreate levels towards.
    ASSERT_EQ(onaki.SkillLevelGuide.size(), 11u);
    EXPECT_EQ(onaki.SkillLevelGuide.back().skill, S::BOLT);
    EXPECT_EQ(onaki.SkillLevelGuide.back().leveltolearn, 6);

    for (int row = 2; row <= 12; ++row) {
        // Row 11 is Skeleton. It and Onaki in row 1 are the two classes that may not wield two
        // weapons, and both end up with an empty left hand when they are equipped.
        EXPECT_EQ(classes.Table[static_cast<std::size_t>(row)].dualwieldOK, row != 11) << row;
    }
    for (int row = 7; row <= 12; ++row) {
        const auto& r = classes.Table[static_cast<std::size_t>(row)];
        EXPECT_TRUE(r.Helms.empty() && r.Armor.empty() && r.Boots.empty()) << row;
        EXPECT_EQ(r.Weapons.size(), 1u) << row;
        EXPECT_FALSE(r.startingclass) << row;
    }

    // Brawler learns BLADES only at 10; every other guide entry is at level 1 to 6.
    for (int row = 1; row <= 10; ++row) {
        for (const auto& g : classes.Table[static_cast<std::size_t>(row)].SkillLevelGuide) {
            // The exception is tied to both the row and the skill, so BLADES at 10 in another
            // class, or another Brawler skill above 6, still fails.
            int expected_max = (row == 4 && g.skill == S::BLADES) ? 10 : 6;
            EXPECT_TRUE(g.leveltolearn >= 1 && g.leveltolearn <= expected_max) << row << " " << int(g.skill);
        }
    }
    EXPECT_EQ(classes.Table[4].SkillLevelGuide[5].skill, S::BLADES);
    EXPECT_EQ(classes.Table[4].SkillLevelGuide[5].leveltolearn, 10);

    EXPECT_EQ(Row("Wolf").graphic, (std::vector<short>{20}));
    EXPECT_EQ(Row("Wolf").race, UnitClassLUTClass::TYPE_ANIMAL);
    EXPECT_EQ(Row("Skeleton").graphic, (std::vector<short>{3}));
}

TEST_F(UnitClassTable, AnimalsDropMeat) {
    const struct { const char* cls; int count; } cases[] = {{"Grizzly", 5}, {"Turkey", 1}};
    for (auto c : cases) {
        const auto& drops = Row(c.cls).dropped_items;
        ASSERT_EQ(drops.size(), 1u) << c.cls;
        EXPECT_EQ(drops[0].chance, 100);
        // Asserted rather than expected, because the next lines read through the item of this
        // slot.
        ASSERT_FALSE(drops[0].item->IsEmpty());
        EXPECT_EQ(drops[0].item->item->type, T::Meat);
        EXPECT_EQ(drops[0].item->item->GetID(), 1001);
        EXPECT_EQ(drops[0].item->number, c.count);
    }
}

// An unknown name and DEFAULT both give row 0, so the return value alone cannot tell them apart;
// the logged message does. The lookup is case sensitive: "cowboy" misses although Cowboy exists.
TEST_F(UnitClassTable, FindClassComparesExactly) {
    const struct { const char* name; short row; bool logged; } cases[] = {
        {"DEFAULT", 0, false}, {"Onaki", 1, false},   {"Sheriff", 10, false}, {"Skeleton", 11, false},
        {"Wolf", 12, false},   {"cowboy", 0, true},   {"Lich", 0, true},
    };
    for (auto c : cases) {
        // A new capture for each case keeps the message of an earlier miss from counting for a
        // later name.
        platform::Log::Capture log;
        EXPECT_EQ(classes.FindClass(c.name), c.row) << c.name;
        EXPECT_EQ(log.contains(std::string("FindClass: failed to find ") + c.name), c.logged) << c.name;
    }
}

TEST_F(UnitClassTable, ClassIndexFromOutsideReadsRowZero) {
    for (int index : {-1, 200, 32767}) {
        platform::Log::Capture log;
        // Comparing addresses shows that Row hands out the table's own row zero and not a copy
        // with equal contents.
        EXPECT_EQ(&classes.Row(index), &classes.Table[0]) << index;
        EXPECT_TRUE(log.contains("class index out of range")) << index;
    }
    EXPECT_EQ(&classes.Row(5), &classes.Table[5]);
}

TEST_F(UnitClassTable, GuideKeepsTheFirstEntryOfASkill) {
    auto before = classes.Table[4].SkillLevelGuide.size();
    // Row 4 is Brawler, whose guide already has BLADES at level 10. The second entry for that
    // skill is dropped, so the size stays the same.
    classes.AddSkillLevelGuide(4, S::BLADES, 3);
    ASSERT_EQ(classes.Table[4].SkillLevelGuide.size(), before);
    // FIRE is not yet in this guide, so it is appended at the end.
    classes.AddSkillLevelGuide(4, S::FIRE, 3);
    EXPECT_EQ(classes.Table[4].SkillLevelGuide.size(), before + 1);
    EXPECT_EQ(classes.Table[4].SkillLevelGuide.back().skill, S::FIRE);

    auto special = UnitClassLUTClass::EquipSpecial(7, 3);
    EXPECT_EQ(special.type, UnitClassLUTClass::ClassEquipment::TYPE_UNIQUE);
    EXPECT_EQ(special.index, 7);
    EXPECT_EQ(special.chances, 3);
}

}  // namespace
