/*
 * Checks the filled skill table from three sides: sums over whole columns, rows that must have
 * stayed at their constructor values, and single rows read field by field. The table is filled
 * once before the first test and then shared, so the tests read it and must not change it. A wrong
 * number shows up in a sum, which does not tell the row; the spot checks pin some rows exactly.
 * The last test covers the accessor that turns ids outside the table into row 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/EffectsClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;

class SkillTableTest : public ::testing::Test {
protected:
    // Runs once for the suite, before the first test; without it the rows would still hold their
    // constructor values.
    static void SetUpTestSuite() { table_.Init(); }
    // Indexes without a check, so that the accessor under test is not used to check itself; ids
    // must lie inside the table.
    static const S::SkillInfo& row(int id) { return table_.Table[static_cast<std::size_t>(id)]; }
    static S table_;
};

// A static member that is not inline needs this one definition outside the class.
S SkillTableTest::table_;

// Sums over whole columns catch a mistyped number anywhere without restating the rows.
TEST_F(SkillTableTest, Aggregates) {
    int written = 0, used = 0, flashes = 0, flashChannels = 0, tintChannels = 0, effects = 0;
    int power = 0, falloff = 0, magic = 0, range = 0, area = 0, maxarea = 0, effectpower = 0;
    int ignorecaster = 0, noempty = 0, costReduce = 0, costSame = 0;
    std::map<int, int> tiers;
    for (const S::SkillInfo& r : table_.Table) {
        // The name tells whether a row was filled, so a filled row must not be called DEFAULT or
        // it would drop out of all the sums.
        if (r.name == "DEFAULT") continue;
        ++written;
        used += r.used;
        ++tiers[r.level];
        flashes += static_cast<int>(r.unitflashcolors.size());
        // The four channels are added as integers, so the total does not wrap at 255.
        for (const ByteColor& c : r.unitflashcolors) flashChannels += c.red + c.green + c.blue + c.alpha;
        // Passive rows are left out of the tint and maximum area sums. A row still at its
        // constructor values would add 4 x 255 = 1020 to one and 5000 to the other.
        if (r.type != S::TYPE_PASSIVE && r.type != S::TYPE_PASSIVE_HIDDEN) {
            const ByteColor& t = r.screentintcolor;
            tintChannels += t.red + t.green + t.blue + t.alpha;
            maxarea += r.maxarea;
        }
        effects += static_cast<int>(r.effects.size());
        power += r.power;
        falloff += r.powerfalloffperhex;
        magic += r.magicbase;
        range += r.rangebase;
        area += r.areabase;
        effectpower += r.effectpower;
        ignorecaster += r.ignorecaster;
        noempty += r.donteffectemptyhexes;
        // Comparisons add 0 or 1, so these count the rows with a cost mode other than the default
        // increase.
        costReduce += r.magiccostperstrength == S::MAGIC_COST_REDUCE;
        costSame += r.magiccostperstrength == S::MAGIC_COST_SAME;
    }
    EXPECT_EQ(written, 66);
    // Of the 66 filled rows 9 are not in use; EXPLODE, checked below, is one of them.
    EXPECT_EQ(used, 57);
    // The tiers add up to 42 + 17 + 7 = 66, so each filled row has one of these three levels.
    EXPECT_EQ(tiers, (std::map<int, int>{{1, 42}, {2, 17}, {3, 7}}));
    EXPECT_EQ(flashes, 106);
    EXPECT_EQ(flashChannels, 55387);
    EXPECT_EQ(tintChannels, 11315);
    EXPECT_EQ(effects, 10);
    EXPECT_EQ(power, 860);
    // A net sum, since falloff may be negative: EARTHQUAKE adds -10. If a row changes on purpose,
    // adjust the totals by the difference.
    EXPECT_EQ(falloff, 170);
    EXPECT_EQ(magic, 3190);
    EXPECT_EQ(range, 7300);
    EXPECT_EQ(area, 3600);
    EXPECT_EQ(maxarea, 61400);
    EXPECT_EQ(effectpower, 580 + 50 + 100);  // spells, then POISON and LEECH
    EXPECT_EQ(ignorecaster, 3);
    EXPECT_EQ(noempty, 9);
    EXPECT_EQ(costReduce, 1);
    EXPECT_EQ(costSame, 0);
}

TEST_F(SkillTableTest, RowsWithoutDataKeepTheConstructorValues) {
    // Gaps between the filled ids, along with the first id, 0, and the last, 149. Filling one of
    // them means taking it out of this list and raising the counts above.
    for (int id : {0, 2, 52, 54, 57, 58, 59, 60, 61, 63, 64, 65, 73, 79, 85, 149}) {
        const S::SkillInfo& r = row(id);
        EXPECT_EQ(r.name, "DEFAULT") << id;
        EXPECT_EQ(r.ringname, "NONE") << id;
        EXPECT_EQ(r.level, 1) << id;
        EXPECT_FALSE(r.used) << id;
        EXPECT_TRUE(r.learnable) << id;
        EXPECT_TRUE(r.candelete) << id;
        EXPECT_EQ(r.type, S::TYPE_PASSIVE) << id;
        EXPECT_EQ(r.targets, S::TARGETS_ALL_IGNORE_RANGE) << id;
        EXPECT_EQ(r.catagory, S::CAT_STAT) << id;
        EXPECT_EQ(r.damagetype, 2) << id;
        EXPECT_EQ(r.magiccostperstrength, S::MAGIC_COST_INCREASE) << id;
        EXPECT_EQ(r.screentintcolor, ByteColor(255, 255, 255, 255)) << id;
        EXPECT_EQ(r.maxarea, 5000) << id;
        EXPECT_EQ(r.power + r.magicbase + r.rangebase + r.areabase + r.effectpower, 0) << id;
        // No flash colours and no effects either, so such a row adds nothing to a cast.
        EXPECT_TRUE(r.unitflashcolors.empty() && r.effects.empty()) << id;
    }
}

TEST_F(SkillTableTest, SpotRowsOfEachKind) {
    const S::SkillInfo& health = row(S::HEALTH);
    EXPECT_EQ(health.name, "HEALTH");
    EXPECT_TRUE(health.takesdamage);
    EXPECT_FALSE(health.candelete);

    const S::SkillInfo& resist = row(S::RESISTANCE);
    // The stored name is shorter than the constant, so a lookup by name needs "RESIST". The ring
    // name is a separate text.
    EXPECT_EQ(resist.name, "RESIST");
    EXPECT_EQ(resist.ringname, "IMMUNE");
    EXPECT_EQ(row(S::ALCHEMY).catagory, S::CAT_ADDER);
    EXPECT_EQ(row(S::MOBILITY).type, S::TYPE_PASSIVE_HIDDEN);
    EXPECT_EQ(row(S::HEALTH_REGEN).level, 3);
    EXPECT_EQ(row(S::LEECH).effectpower, 100);

    const S::SkillInfo& breath = row(S::BREATH);
    EXPECT_EQ(breath.ringname, "DRAGON");
    EXPECT_EQ(breath.targets, S::TARGETS_ENEMIES_IN_LINE);
    EXPECT_EQ(breath.damagetype, 1);
    EXPECT_EQ(breath.poweraddfromskill, S::SORCERY);
    EXPECT_TRUE(breath.ignorecaster);
    EXPECT_EQ(breath.effects, std::vector<std::uint8_t>{EffectsClass::TYPE_BURN});
    EXPECT_EQ(breath.screentintcolor, ByteColor(90, 20, 40, 150));
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_EQ(breath.unitflashcolors.size(), 5u);
    EXPECT_EQ(breath.unitflashcolors.back(), ByteColor(200, 60, 255, 160));

    const S::SkillInfo& quake = row(S::EARTHQUAKE);
    EXPECT_EQ(quake.powerfalloffperhex, -10);
    EXPECT_EQ(quake.rangebase, 0);
    EXPECT_EQ(quake.maxarea, 600);
    EXPECT_EQ(quake.effects, std::vector<std::uint8_t>{EffectsClass::TYPE_SHAKEN});

    const S::SkillInfo& gate = row(S::TOWN_GATE);
    EXPECT_EQ(gate.type, S::TYPE_SPELL_MAP);
    EXPECT_EQ(gate.catagory, S::CAT_WARP);
    // This is the single row counted under costReduce in the totals.
    EXPECT_EQ(gate.magiccostperstrength, S::MAGIC_COST_REDUCE);
    EXPECT_EQ(gate.magicbase, 500);

    const S::SkillInfo& mass = row(S::MASSHEAL);
    EXPECT_EQ(mass.targets, S::TARGETS_ALLIES_IGNORE_RANGE);
    EXPECT_EQ(mass.areabase, 0);
    // Area 0 and maximum 5000 are also what an unfilled row holds. The target kind shows that this
    // row was filled, because the constructor value would include all units and not just allies.
    EXPECT_EQ(mass.maxarea, 5000);
    EXPECT_TRUE(mass.donteffectemptyhexes);

    const S::SkillInfo& explode = row(S::ATTACK_EXPLOSIVE);
    EXPECT_EQ(explode.name, "EXPLODE");
    // NONE is the constructor value, kept here although the row has its own name and power skill.
    EXPECT_EQ(explode.ringname, "NONE");
    EXPECT_FALSE(explode.used);
    EXPECT_EQ(explode.poweraddfromskill, S::THROWING);

    const S::SkillInfo& party = row(S::DRAVOLLIGHTNINGPARTY);
    EXPECT_EQ(party.catagory, S::CAT_HALVEHEALTH);
    EXPECT_EQ(party.power, 100);
    EXPECT_EQ(party.unitflashcolors, (std::vector<ByteColor>{{200, 225, 255, 255}, {0, 50, 150, 50}}));

    const S::SkillInfo& restore = row(S::RESTOREMAGIC);
    EXPECT_EQ(restore.screentintcolor, ByteColor(30, 10, 100, 70));
    // at() throws if there are fewer than three colours, where plain indexing would read past the
    // end.
    EXPECT_EQ(restore.unitflashcolors.at(2), ByteColor(190, 40, 70, 255));
}

TEST_F(SkillTableTest, RowAccessorKeepsIdsInsideTheTable) {
    // Comparing addresses shows that the accessor returns the row itself and not a copy.
    EXPECT_EQ(&table_.Row(S::FIRE), &row(S::FIRE));
    // 150 is the first id past the end and 255 the largest that fits in one byte. Ids outside get
    // row 0, a passive row that is not in use, so callers have a valid row to read.
    for (int id : {150, 255, -1, 100000}) EXPECT_EQ(&table_.Row(id), &row(0)) << id;
}

}  // namespace
