// The skill window's texts for a unit: description, power, bonus, cost and equipment lines.
#include <gtest/gtest.h>

#include <string>

#include "model/unit_fixture.h"
#include "tables/SkillDescriptions.h"

namespace {

class SkillDescriptions : public UnitFixture {
protected:
    // A row whose cast numbers are easy to follow: power P, cost m + m/4, no growth with the skill.
    void CastRow(int id, int power, int magicbase) {
        // Changes the row in place and leaves its other fields as they were, so a test that needs
        // particular values there must set them itself. No filled row of the skill table has this
        // cost mode, so it must be set here.
        auto& r = skills.Table[static_cast<std::size_t>(id)];
        r.used = true;
        r.type = S::TYPE_SPELL_COMBAT;
        r.power = power;
        r.magicbase = magicbase;
        r.magiccostperstrength = S::MAGIC_COST_SAME;
    }
    // Ids pass through one byte, so keep them within 0 to 255.
    S::SkillDesc Desc(int id) { return skills.GetSkillDesc(unit, static_cast<std::uint8_t>(id)); }
};

TEST_F(SkillDescriptions, PowerBonusAndCostLinesFollowTheCast) {
    struct Case {
        int power, skill, magicbase;
        const char* powerLine;
        const char* bonusLine;
        const char* costLine;
    };
    // The lines show a tenth of the inner value without its fraction: 402 gives 40, 1330 - 6 +
    // 1330 = 2654 gives 265, and a cost of 80 + 20 = 100 gives 10. The bonus keeps one decimal and
    // cuts the rest, so 6.25 is shown as 6.2 and not rounded up.
    const Case cases[] = {
        {0, 0, 0, "POWER 0", "BONUS 0%", "COST 0"},        // V is at least 1, shown as 0
        {400, 0, 0, "POWER 40", "BONUS 0%", "COST 0"},     // 400 - 2 + 4 = 402
        {0, 1000, 0, "POWER 0", "BONUS 25%", "COST 0"},    // 1000 x 0.25 / 10
        {0, 250, 0, "POWER 0", "BONUS 6.2%", "COST 0"},    // 6.25 cut to one decimal
        {0, 0, 80, "POWER 0", "BONUS 0%", "COST 10"},      // 80 + 20, in steps of 10
        {1000, 400, 0, "POWER 265", "BONUS 10%", "COST 0"},  // P = 1000 + 330; 1330 - 6 + 1330
    };
    for (const Case& c : cases) {
        // The row and the skill are both set again for each case, because they carry over from the
        // one before.
        CastRow(S::BOLT, c.power, c.magicbase);
        unit.Skill(S::BOLT)->SetFloor(static_cast<std::int16_t>(c.skill));
        S::SkillDesc d = Desc(S::BOLT);
        EXPECT_EQ(d.power, c.powerLine) << c.power << "/" << c.skill;
        EXPECT_EQ(d.bonus, c.bonusLine) << c.power << "/" << c.skill;
        EXPECT_EQ(d.cost, c.costLine) << c.power << "/" << c.skill;
    }
}

TEST_F(SkillDescriptions, EachKindOfSkillShowsItsOwnLines) {
    struct Case {
        int id;
        bool power, bonus, cost;
        const char* starts;
        const char* ends;
    };
    // The flags say which of the power, bonus and cost lines are shown. An empty start matches any
    // text, so HASTE is checked by its ending alone. Texts that end in "BASE POWER: " have nothing
    // after the blank. The ids reading BLANK have no text of their own and show none of the three
    // lines.
    const Case cases[] = {
        {S::BOLT, true, true, true, "SHOOTS A MAGICAL BOLT", "SORCERY ADDS TO POWER."},
        {S::MASSHEAL, true, true, true, "HEALS ALL ALLIES REGUARDLESS OF RANGE.", "INVOCATION ADDS TO POWER."},
        {S::CLEAVE, true, true, true, "A MELEE ATTACK", "WIZARDRY ADDS TO POWER. BASE POWER: "},
        {S::HASTE, true, true, true, "", "WIZARDRY ADDS TO POWER. BASE POWER: "},
        {S::BERSERK, false, false, true, "SENDS THE USER INTO A RAGE", "BASE POWER: "},
        {S::REVERT_FORM, false, false, true, "REVERTS TO ORIGINAL FORM", "REVERTS TO ORIGINAL FORM"},
        {S::TOWN_GATE, false, false, true, "WARPS TO A KNOWN TOWN.", "INVOCATION ADDS TO POWER."},
        {S::HEALTH, false, false, false, "THE AMOUNT OF DAMAGE YOU CAN TAKE", "YOUR CHARACTER DIES."},
        {S::MOBILITY, false, false, false, "DETERMINES THE NUMBER OF HEXES", "MOBILITY / 10."},
        {S::ARTILLERY, false, false, false, "INCREASES DAMAGE WITH ARTILLERY", "(+2.5% PER POINT)."},
        {0, false, false, false, "BLANK", "BLANK"},
        {S::HOLY, false, false, false, "BLANK", "BLANK"},
        {S::POISON, false, false, false, "BLANK", "BLANK"},
        {S::RESTOREMAGIC, false, false, false, "BLANK", "BLANK"},
        {149, false, false, false, "BLANK", "BLANK"},
    };
    for (const Case& c : cases) {
        S::SkillDesc d = Desc(c.id);
        EXPECT_EQ(d.showpower, c.power) << c.id;
        EXPECT_EQ(d.showbonus, c.bonus) << c.id;
        EXPECT_EQ(d.showcost, c.cost) << c.id;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(d.desc.rfind(c.starts, 0), 0u) << c.id << ": " << d.desc;
        // Must stop the test here: with a shorter text the subtraction below would wrap round and
        // substr would throw.
        ASSERT_GE(d.desc.size(), std::string(c.ends).size()) << c.id;
        EXPECT_EQ(d.desc.substr(d.desc.size() - std::string(c.ends).size()), c.ends) << c.id << ": " << d.desc;
    }
}

TEST_F(SkillDescriptions, TextsThatReadTheUnitsCurrentValue) {
    Give(S::WEALTH, 1000);
    S::SkillDesc wealth = Desc(S::WEALTH);
    EXPECT_EQ(wealth.desc, "INCREASES GOLD FOUND (+0.2% PER POINT)");
    // This bonus has no percent sign, unlike the bonus line of the cast skills.
    EXPECT_EQ(wealth.bonus, "BONUS 0.2");

    Give(S::HEALTH_REGEN, 250);
    // The text shows a tenth of the value: 250 reads as 25.
    EXPECT_EQ(Desc(S::HEALTH_REGEN).desc, "REGENERATES +25 HEALTH OVER TIME.");
    // Damage lowers the current value the text reads.
    Give(S::MAGIC_REGEN, 300);
    // Damage is taken off before the division: (300 - 100) / 10 = 20.
    unit.Skill(S::MAGIC_REGEN)->SetDamage(100);
    S::SkillDesc regen = Desc(S::MAGIC_REGEN);
    EXPECT_EQ(regen.desc, "REGENERATES +20 MAGIC OVER TIME.");
    EXPECT_FALSE(regen.showpower || regen.showbonus || regen.showcost);
}

TEST_F(SkillDescriptions, TheEquipmentLineSumsTheItemsSkills) {
    struct Case {
        int level;
        const char* line;
    };
    // The sum is divided by 10 and cut towards zero, so 15 gives 1 and -15 gives -1, not -2.
    for (const Case& c : {Case{0, "EQUIP+ 0"}, Case{15, "EQUIP+ 1"}, Case{-15, "EQUIP+ -1"}, Case{250, "EQUIP+ 25"}}) {
        auto ring = Item(T::Ring, AT::None);
        ring->item->skills[0].type = S::LUCK;
        ring->item->skills[0].level = static_cast<std::int16_t>(c.level);
        // Each ring goes into the same slot and takes the place of the last one, so the sum is
        // that of a single ring.
        Put(unit.Charm1, ring);
        EXPECT_EQ(Desc(S::LUCK).add, c.line) << c.level;
    }
}

TEST_F(SkillDescriptions, AUnitWithoutSkillRecordsStillGetsEveryText) {
    CastRow(S::FIRE, 400, 80);
    // This unit never went through Create and has no skill records, so the skill and the equipment
    // must count as 0. Power 400 and cost 80 then give the same lines as in the first test: 402
    // reads as 40 and 100 as 10.
    UnitClass empty;
    S::SkillDesc d = skills.GetSkillDesc(empty, S::FIRE);
    EXPECT_EQ(d.power, "POWER 40");
    EXPECT_EQ(d.bonus, "BONUS 0%");
    EXPECT_EQ(d.cost, "COST 10");
    EXPECT_EQ(d.add, "EQUIP+ 0");
    EXPECT_EQ(d.desc, "HITS AN AREA WITH FIRE DAMAGE. SORCERY ADDS TO POWER.");
}

}  // namespace
