// Skill growth templates: presets, per-skill changes and the skills offered at a level-up.
#include <gtest/gtest.h>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "unit_tables_fixture.h"

namespace {

class ClassSkillTemplate : public UnitTablesFixture {};

TEST_F(ClassSkillTemplate, ATemplateNeverFilledReadsTheDefaults) {
    // Create is left out on purpose: reading an unfilled template must give level 0 and bounds 30
    // to 70.
    SkT t;
    for (int s : {0, 1, 149}) {
        EXPECT_EQ(t.GetSkillLevel(s), 0);
        EXPECT_EQ(t.GetSkillLow(s), 30);
        EXPECT_EQ(t.GetSkillHigh(s), 70);
    }
    // Valid ids run from 0 to 149, so 150 is the first one outside. Ids outside on both sides read
    // the same defaults as an unfilled skill.
    EXPECT_EQ(t.GetSkillHigh(150), 70);  // an id from a damaged save
    EXPECT_EQ(t.GetSkillLow(-3), 30);
    EXPECT_EQ(classes.Table[0].SkillTemplate.GetSkillHigh(S::HEALTH), 70);
}

TEST_F(ClassSkillTemplate, ChangeSkillSetsBoundsOnlyForAGrowthClass) {
    SkT t;
    t.Create(SkT::TYPE_DEFAULT);
    // Row order matters, because one template is reused throughout. Classes 0 to 5 set new bounds;
    // 6 and -1 are no growth class and leave the 90 and 130 of the row before. The level is stored
    // either way: 16 for class 6 and 9 for class -1.
    const struct { int range, low, high; } cases[] = {
        {0, 10, 30}, {1, 20, 40}, {2, 30, 70}, {3, 50, 90}, {4, 70, 110}, {5, 90, 130}, {6, 90, 130}, {-1, 90, 130},
    };
    for (auto c : cases) {
        t.ChangeSkill(S::AIM, c.range + 10, c.range);
        EXPECT_EQ(t.GetSkillLevel(S::AIM), c.range + 10) << c.range;
        EXPECT_EQ(t.GetSkillLow(S::AIM), c.low) << c.range;
        EXPECT_EQ(t.GetSkillHigh(S::AIM), c.high) << c.range;
    }
    t.Create(SkT::TYPE_DEFAULT);  // a new Create starts over
    EXPECT_EQ(t.GetSkillLevel(S::AIM), 0);
    EXPECT_EQ(t.GetSkillHigh(S::AIM), 70);
}

TEST_F(ClassSkillTemplate, PresetAggregates) {
    // The default sum is 150 skills x (30 + 70) = 15000. The unknown type 9 gives the same totals
    // as the default preset.
    const struct { int type, levels, offered, bounds; } cases[] = {
        {SkT::TYPE_WARRIOR, 105, 20, 13780}, {SkT::TYPE_ARCHER, 130, 25, 14020}, {SkT::TYPE_HEALER, 146, 31, 15040},
        {SkT::TYPE_MAGE, 144, 30, 14860},    {SkT::TYPE_DRAGON, 62, 20, 15640},  {SkT::TYPE_DEFAULT, 0, 0, 15000},
        {9, 0, 0, 15000},
    };
    for (auto c : cases) {
        SkT t;
        t.Create(c.type);
        int levels = 0, offered = 0, bounds = 0;
        for (int s = 0; s < 150; ++s) {
            levels += t.GetSkillLevel(s);
            // The comparison adds 1 for a skill with a level above 0, so this counts skills and
            // the line before sums their levels.
            offered += t.GetSkillLevel(s) > 0;
            bounds += t.GetSkillLow(s) + t.GetSkillHigh(s);
        }
        EXPECT_EQ(levels, c.levels) << c.type;
        EXPECT_EQ(offered, c.offered) << c.type;
        EXPECT_EQ(bounds, c.bounds) << c.type;
    }
}

TEST_F(ClassSkillTemplate, OnlyTheDragonBreathesAndCharges) {
    for (int type = SkT::TYPE_WARRIOR; type <= SkT::TYPE_DRAGON; ++type) {
        SkT t;
        t.Create(type);
        bool dragon = type == SkT::TYPE_DRAGON;
        EXPECT_EQ(t.GetSkillLevel(S::BREATH), dragon ? 1 : 0) << type;
        // Low bounds 70 and 10 are those of growth classes 4 and 0 in the ChangeSkill test.
        EXPECT_EQ(t.GetSkillLow(S::BREATH), dragon ? 70 : 10) << type;
    }
    SkT warrior;
    warrior.Create(SkT::TYPE_WARRIOR);
    EXPECT_EQ(warrior.GetSkillLevel(S::REVIVE), 15);
    EXPECT_EQ(warrior.GetSkillLow(S::REVIVE), 20);
}

TEST_F(ClassSkillTemplate, SkillsOfferedAtALevelUp) {
    SkT t;
    t.Create(SkT::TYPE_DEFAULT);
    // At unit level 5 the new list takes the skills of exactly level 5, AIM and FIRE. The full
    // list then appends the unlearned ones of lower levels, LUCK (1) and ICE (3). HEAL (6) is in
    // neither. AIM comes before FIRE although it was set later, so the order does not follow the
    // calls.
    t.ChangeSkill(S::FIRE, 5, 2);
    t.ChangeSkill(S::AIM, 5, 2);
    t.ChangeSkill(S::ICE, 3, 2);
    t.ChangeSkill(S::LUCK, 1, 2);
    t.ChangeSkill(S::HEAL, 6, 2);
    UnitClass u;
    u.Create("Test", 0, 2);
    u.level = 5;

    EXPECT_EQ(t.GetNewSkillsListForLevelUp(u), (std::vector<int>{S::AIM, S::FIRE}));
    // The capture starts here so that the log holds the lines of the full list alone: one for each
    // older skill it adds, none for the new ones.
    platform::Log::Capture log;
    EXPECT_EQ(t.GetFullSkillListForLevelUp(u), (std::vector<int>{S::AIM, S::FIRE, S::LUCK, S::ICE}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"skill + LUCK", "skill + ICE"}));

    // Learning with 0 is enough to take a skill off both lists, which leaves LUCK.
    u.IncreaseOrLearnSkill(S::AIM, 0);
    u.IncreaseOrLearnSkill(S::FIRE, 0);
    u.IncreaseOrLearnSkill(S::ICE, 0);
    EXPECT_TRUE(t.GetNewSkillsListForLevelUp(u).empty());
    EXPECT_EQ(t.GetFullSkillListForLevelUp(u), (std::vector<int>{S::LUCK}));
}

}  // namespace
