#include <gtest/gtest.h>

#include "model/SkillClass.h"
#include "platform/Random.h"

namespace {

class SkillTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Random::shared().clearPins(); }
    void TearDown() override { platform::Random::shared().clearPins(); }

    static SkillClass made(int floor, int plus = 0, int damage = 0) {
        SkillClass s;
        s.Create(5, 5, static_cast<std::int16_t>(floor));
        s.SetPlus(static_cast<std::int16_t>(plus));
        s.SetDamage(static_cast<std::int16_t>(damage));
        return s;
    }

    // One training call with its two draws pinned: the gain roll, then the boredom roll.
    static bool train(SkillClass& s, int bonus, int gainDraw, int boredomDraw) {
        platform::ScopedPins pins({gainDraw, boredomDraw});
        return s.Train(bonus);
    }
};

TEST_F(SkillTest, EffectAndRatioFormulas) {
    struct Case {
        int sbase, splus, sminus, effect, ratio;
    };
    const Case cases[] = {
        {100, 200, 0, 150, 148},       // a resistance below 4 counts as 1: 15000 / 101
        {50, 300, 200, 75, 58},
        {25, 0, 0, 25, 25},
        {100, 400, 400, 150, 100},    // +100 % and -50 %
        {1, 0, 4000, 1, 0},            // at least 1
        {0, 5000, 0, 1, 0},            // a base of 0 still deals 1
        {10000, 0, 20000, 1, 198},     // a large product must not wrap
        {200, 3, -50, 201, 200},       // bonus and resistance below 4 count as 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillClass::CalcSkillEffect(c.sbase, c.splus, c.sminus), c.effect)
            << c.sbase << "," << c.splus << "," << c.sminus;
        EXPECT_EQ(SkillClass::CalcSkillRatio(c.sbase, c.splus, c.sminus), c.ratio)
            << c.sbase << "," << c.splus << "," << c.sminus;
    }
    EXPECT_EQ(SkillClass::GetStaminaLossFromDamage(57), 11);
}

TEST_F(SkillTest, SumsAreCutTo16BitsBeforeClamping) {
    SkillClass s = made(10000);
    s.AddToFloor(30000);  // 40000 reads as -25536 in 16 bits, so the floor falls to 0
    EXPECT_EQ(s.GetFloor(), 0);
    s.AddToFloor(-100);
    EXPECT_EQ(s.GetFloor(), 0);
    s.SetFloor(12000);
    EXPECT_EQ(s.GetFloor(), 10000);

    s.SetPlus(10000);
    s.AddToPlus(25000);  // 35000 reads as -30536
    EXPECT_EQ(s.GetPlus(), -10000);
    s.SetPlus(-20000);
    EXPECT_EQ(s.GetPlus(), -10000);
}

TEST_F(SkillTest, MaxCurrentAndPercents) {
    struct Case {
        int floor, plus, damage, max, current, percentInt;
        float percent;
    };
    const Case cases[] = {
        {500, 100, 200, 600, 400, 66, 400.0f / 600.0f},
        {300, -400, 0, 0, 0, 0, 0.0f},  // plus beyond floor: nothing left, whatever the damage
        {50, 0, 0, 50, 50, 50, 1.0f},   // below 100 the integer percent never reaches 100
        {9900, 500, 0, 10000, 10000, 100, 1.0f},
    };
    for (const Case& c : cases) {
        SkillClass s = made(c.floor, c.plus, c.damage);
        EXPECT_EQ(s.GetMax(), c.max);
        EXPECT_EQ(s.GetCurrent(), c.current);
        EXPECT_EQ(s.GetPercentInt(), c.percentInt);
        EXPECT_FLOAT_EQ(s.GetPercent(), c.percent);
    }
}

TEST_F(SkillTest, DamageBeyondMaxMustBeHealedFirst) {
    SkillClass s = made(500, 0, 400);
    s.AddToDamage(300, true);
    EXPECT_EQ(s.GetDamage(), 700);
    EXPECT_EQ(s.GetCurrent(), 0);
    s.AddToDamage(-200, true);
    EXPECT_EQ(s.GetDamage(), 500);
    EXPECT_EQ(s.GetCurrent(), 0);
    s.AddToDamage(-100, true);
    EXPECT_EQ(s.GetCurrent(), 100);

    SkillClass capped = made(500, 0, 400);
    capped.AddToDamage(300, false);
    EXPECT_EQ(capped.GetDamage(), 500);
    capped.AddToDamage(-9000, false);
    EXPECT_EQ(capped.GetDamage(), 0);

    SkillClass r = made(1000, 0, 800);
    r.RestorePercentToCurrent(30);
    EXPECT_EQ(r.GetDamage(), 500);
    r.Reset();
    EXPECT_EQ(r.GetDamage(), 0);
}

TEST_F(SkillTest, LearnForgetAndHas) {
    SkillClass s;
    EXPECT_EQ(s.AI, 1);
    EXPECT_EQ(s.GetLevelHigh(), 70);
    s.Create(7, 3, 0);
    EXPECT_FALSE(s.Has(true));

    s.Learn(2, 20);  // starts at least at the top of its growth range
    EXPECT_EQ(s.placed, 2);
    EXPECT_EQ(s.GetFloor(), 70);
    EXPECT_TRUE(s.Has(false));

    s.SetDamage(30);
    s.SetPlus(40);
    s.Learn(3, 500);
    EXPECT_EQ(s.GetFloor(), 500);
    EXPECT_EQ(s.GetDamage(), 0);
    EXPECT_EQ(s.GetPlus(), 0);

    s.Forget();
    EXPECT_EQ(s.placed, 0);
    EXPECT_EQ(s.GetFloor(), 0);
    EXPECT_FALSE(s.Has(true));
    EXPECT_FALSE(s.HasOnItem());

    s.SetPlus(10);  // an item gives the skill without learning it
    EXPECT_TRUE(s.Has(true));
    EXPECT_FALSE(s.Has(false));

    SkillClass none;
    none.Create(0, 0, 500);
    none.placed = 1;
    EXPECT_FALSE(none.Has(true));
    EXPECT_FALSE(none.HasOnItem());
}

TEST_F(SkillTest, LevelUpRollsAreInclusive) {
    SkillClass s = made(1000);
    {
        platform::ScopedPins pins({40});
        s.SetLevelUpRange(20, 40);
    }
    EXPECT_EQ(s.levelup, 40);
    EXPECT_EQ(s.GetLVLUpHigh(), 40);
    s.LevelUpSkill(500);  // 500 x 40 / 100
    EXPECT_EQ(s.GetFloor(), 1200);
    {
        platform::ScopedPins pins({20});
        s.RollLevelUp();
    }
    EXPECT_EQ(s.levelup, 20);
    for (int i = 0; i < 200; ++i) {
        s.RollLevelUp();
        ASSERT_GE(s.levelup, 20);
        ASSERT_LE(s.levelup, 40);
    }
}

TEST_F(SkillTest, TrainingGainBoredomAndSteps) {
    SkillClass s = made(100);
    // rng_high 70, no bonus: gain from 56 to 170.
    EXPECT_FALSE(train(s, 0, 170, 85));
    EXPECT_EQ(s.GetExperience(), 170);
    EXPECT_EQ(s.GetBoredom(), 85);
    EXPECT_FALSE(train(s, 0, 100, 0));  // boredom eats into the gain
    EXPECT_EQ(s.GetExperience(), 185);
    EXPECT_EQ(s.GetBoredom(), 88);  // at least a fifth of the gain of 15
    EXPECT_FALSE(train(s, 0, 56, 0));  // a gain below 0 counts as 0
    EXPECT_EQ(s.GetExperience(), 185);

    // From one step to the next: 185 + 815 reaches 1000 exactly.
    s.ResetTrainResistance();
    EXPECT_TRUE(train(s, 2000, 815, 0));
    EXPECT_EQ(s.GetExperience(), 0);
    EXPECT_EQ(s.GetFloor(), 110);
}

TEST_F(SkillTest, OneStepPerCallHoweverMuchExperience) {
    SkillClass s = made(0);
    EXPECT_TRUE(train(s, 2870, 2990, 0));
    EXPECT_EQ(s.GetExperience(), 1990);
    EXPECT_EQ(s.GetFloor(), 10);
    EXPECT_EQ(s.GetBoredom(), 598);
    EXPECT_TRUE(train(s, 1000, 698, 0));  // gain 100 after boredom
    EXPECT_EQ(s.GetExperience(), 1090);
    EXPECT_EQ(s.GetFloor(), 20);

    // At the top a step still spends its experience and still counts.
    SkillClass top = made(10000);
    EXPECT_TRUE(train(top, 2000, 1000, 0));
    EXPECT_EQ(top.GetFloor(), 10000);
    EXPECT_EQ(top.GetExperience(), 0);
}

TEST_F(SkillTest, BoredomIsLoweredFromOutside) {
    SkillClass s = made(100);
    train(s, 0, 170, 85);
    {
        platform::ScopedPins pins({50});
        s.LowerTrainResistance();
    }
    EXPECT_EQ(s.GetBoredom(), 43);  // 85 - 85 * 50 / 100
    {
        platform::ScopedPins pins({75});
        s.LowerTrainResistance();
    }
    EXPECT_EQ(s.GetBoredom(), 11);  // 43 - 32
    s.ResetTrainResistance();
    EXPECT_EQ(s.GetBoredom(), 0);
}

}  // namespace
