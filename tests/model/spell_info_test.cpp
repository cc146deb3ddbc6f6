// Working out a cast from a spell row, the caster's skills or an item's skill.
#include <gtest/gtest.h>

#include "model/SpellInfoClass.h"
#include "platform/Log.h"
#include "unit_fixture.h"

namespace {

// Tests set up the skill table and the unit first and then let SpellInfoClass work out the cast.
// The order matters: a row changed after the cast has no effect on the numbers already worked out.
class SpellInfo : public UnitFixture {
protected:
    // The row of the worked example: a ranged spell whose cost falls with the caster's bonus.
    SkillLUTClass::SkillInfo& ExampleRow(int id) {
        // The row is changed in place and returned by reference, so a test can adjust it further
        // before casting. Only the fields set here are replaced; the others keep what the table
        // holds.
        SkillLUTClass::SkillInfo& r = skills.Table[static_cast<std::size_t>(id)];
        r.power = 200;
        r.effectpower = 50;
        r.magicbase = 100;
        r.magiccostperstrength = S::MAGIC_COST_REDUCE;
        r.rangebase = 300;
        r.areabase = 0;
        r.maxarea = 0;
        return r;
    }
    // Gives the unit the skill at this value and casts from the unit's own skill entry, so skills
    // given earlier, such as range or area, count as well.
    SpellInfoClass Cast(int id, int value) {
        Give(id, value);
        SpellInfoClass info;
        info.FromSpell(unit.Skills[static_cast<std::size_t>(id)], &unit);
        return info;
    }
};

TEST_F(SpellInfo, NewDescriptionAimsAtNothing) {
    SpellInfoClass info;
    EXPECT_EQ(info.type, SpellInfoClass::TYPE_SPELL);
    EXPECT_EQ(info.target, -1);
    EXPECT_EQ(info.x, -1);
    EXPECT_EQ(info.y, -1);
    EXPECT_EQ(info.spell, nullptr);
}

// With a value of 240 the range is 300 + 240 / 10 = 324. The effect power of 60 is to the row's 50
// as 240 is to the row's power of 200.
TEST_F(SpellInfo, WorkedExample) {
    ExampleRow(S::BOLT);
    SpellInfoClass info = Cast(S::BOLT, 240);
    EXPECT_EQ(info.Ptr_Unit, &unit);
    EXPECT_EQ(info.spell, unit.Skills[S::BOLT]);
    EXPECT_EQ(info.skillpower, 240);
    EXPECT_EQ(info.effectpower, 60);
    EXPECT_EQ(info.bonus, 240);
    EXPECT_EQ(info.duration, 340);
    EXPECT_EQ(info.magic, 120);
    EXPECT_EQ(info.area, 0);
    EXPECT_EQ(info.range, 324);
}

TEST_F(SpellInfo, CostRules) {
    auto& r = ExampleRow(S::FIRE);
    r.poweraddfromskill = S::SORCERY;
    unit.Skill(S::SORCERY)->SetFloor(10000);  // counted though not learned
    SpellInfoClass reduced = Cast(S::FIRE, 10000);
    EXPECT_EQ(reduced.bonus, 20000);
    EXPECT_EQ(reduced.magic, 0);  // 5 % of 125 is 6, and costs are whole tens

    // r refers to the table row itself, so the new cost rule applies to the next cast.
    r.magiccostperstrength = S::MAGIC_COST_INCREASE;
    EXPECT_EQ(Cast(S::FIRE, 240).magic, 150);  // 125 + 125 * 20 / 100
    r.magiccostperstrength = S::MAGIC_COST_SAME;
    // The cost of 125 is cut to whole tens, which gives 120.
    EXPECT_EQ(Cast(S::FIRE, 240).magic, 120);
}

TEST_F(SpellInfo, RangeAndArea) {
    // One hex is 100. The long reach is 1400 + 300 + 100 / 10 = 1710, cut to 1500. An area base of
    // 100 with a skill of 300 makes 400, cut to the cap of 250, and a weak caster's 101 is raised
    // to 200.
    const struct {
        const char* what;
        int rangebase, areabase, maxarea, rangeskill, areaskill, value;
        int range, area;
    } cases[] = {
        {"no reach stays at the caster", 0, 0, 5000, 500, 0, 300, 0, 0},
        {"a weak caster still reaches two hexes", 100, 0, 5000, 0, 0, 10, 200, 0},
        {"reach is cut at fifteen hexes", 1400, 0, 5000, 300, 0, 100, 1500, 0},
        {"a part of a ring is a whole ring", 200, 50, 5000, 0, 0, 0, 200, 100},
        {"no area without an area base unless the cap allows", 200, 0, 0, 0, 300, 0, 200, 0},
        {"the area skill widens up to the cap", 200, 100, 250, 0, 300, 0, 200, 250},
        {"an area skill alone makes an area", 200, 0, 5000, 0, 150, 0, 200, 150},
    };
    for (const auto& c : cases) {
        // A new unit drops the range and area skills given in the previous case.
        unit = MakeUnit();
        auto& r = skills.Table[S::ICE];
        // Clears the whole row, so that no leftover power or adder can change the result.
        r = SkillLUTClass::SkillInfo{};
        r.rangebase = c.rangebase;
        r.areabase = c.areabase;
        r.maxarea = c.maxarea;
        // A 0 means the unit doesn't get the skill at all.
        if (c.rangeskill) Give(S::SPELL_RANGE, c.rangeskill);
        if (c.areaskill) Give(S::SPELL_AREA, c.areaskill);
        SpellInfoClass info = Cast(S::ICE, c.value);
        EXPECT_EQ(info.range, c.range) << c.what;
        EXPECT_EQ(info.area, c.area) << c.what;
    }
}

TEST_F(SpellInfo, PierceReachesOneHexBeyondTheWeapon) {
    skills.Table[S::PIERCE].rangebase = 100;
    auto spear = Item(T::Spear, AT::Spear);
    // Three hexes for the spear and one more make the 400 expected below.
    spear->item->range = 3;
    Put(unit.RHand, spear);
    EXPECT_EQ(Cast(S::PIERCE, 9000).range, 400);  // past the usual cut of 1500 when the reach allows
}

TEST_F(SpellInfo, ItemCastsUseOnlyTheItemsSkillAndAlchemy) {
    auto& r = ExampleRow(S::HEAL);
    r.poweraddfromskill = S::SORCERY;
    // Sorcery and spell range are given only to show that an item cast ignores them, although the
    // row names sorcery as its adder.
    Give(S::SORCERY, 500);
    Give(S::SPELL_RANGE, 500);
    auto potion = Item(T::Medkit, AT::None);
    potion->item->AddSkill(S::HEAL, 3000);

    SpellInfoClass info;
    info.FromItem(potion, &unit, 500);
    EXPECT_EQ(info.type, SpellInfoClass::TYPE_ITEM);
    EXPECT_EQ(info.item, potion);
    // The unit is passed in, but an item cast doesn't record it as the caster.
    EXPECT_EQ(info.Ptr_Unit, nullptr);
    EXPECT_EQ(info.spell->type, S::HEAL);
    EXPECT_EQ(info.spell->placed, 0);
    EXPECT_EQ(info.bonus, 4500);              // 3000 raised by half through alchemy, no adder
    EXPECT_EQ(info.range, 300 + 4500 / 10);  // no range skill
}

TEST_F(SpellInfo, AnItemSkillBeyondTheTableCastsNothing) {
    auto scroll = Item(T::Scroll, AT::None);
    // The type is written directly into the item's skill, and 180 lies beyond the skill table. The
    // cast must turn it into S::NONE with no bonus, despite the level of 500.
    scroll->item->skills[0].type = 180;
    scroll->item->skills[0].level = 500;
    SpellInfoClass info;
    info.FromItem(scroll, &unit, 0);
    EXPECT_EQ(info.spell->type, S::NONE);
    EXPECT_EQ(info.bonus, 0);
}

TEST_F(SpellInfo, ThrownExplosivesReachByThrowing) {
    auto& r = skills.Table[S::FIRE];
    r.poweraddfromskill = S::THROWING;
    r.rangebase = 250;
    auto bomb = Item(T::Explosive, AT::None);
    bomb->item->AddSkill(S::FIRE, 400);

    SpellInfoClass plain;
    // A null unit is accepted; there is then no throwing skill to extend the reach.
    plain.FromItem(bomb, nullptr, 1000);
    EXPECT_EQ(plain.bonus, 400);  // alchemy does not touch a thrown item
    // Unlike with the potion, a tenth of the bonus is not added: the range stays at 250 instead of
    // 290.
    EXPECT_EQ(plain.range, 250);

    Give(S::THROWING, 300);
    SpellInfoClass thrown;
    thrown.FromItem(bomb, &unit, 0);
    // A throwing skill of 300 extends the reach by 160, to 410.
    EXPECT_EQ(thrown.range, 250 + 100 + 60);
}

TEST_F(SpellInfo, DebugPrintNamesTheTarget) {
    platform::Log::Capture log;
    SpellInfoClass info;
    // Differs from the initial -1, so the printed text must come from the value set here.
    info.target = 3;
    info.Debug_Print();
    EXPECT_TRUE(log.contains("SpellInfoClass:Debug_Print() target = 3"));
}

}  // namespace
