// How the AI judges a battle: one unit's strength, the strength and position scores of an outcome
// against the field, a candidate's whole score, and the per-unit figures they read.
#include <gmock/gmock.h>

#include <climits>

#include "combat/CombatAIClass.h"
#include "combat/CombatFixture.h"
#include "model/SpellInfoClass.h"

namespace {

// Builds small battles by hand and checks the numbers the AI derives from them. The score tests
// leave the field in engine.Units and hand the judge a second list as the outcome, so a score
// tells how far that outcome departs from the field: 1000 for strength and 10000 for position mean
// no change. The scoring fixture starts from neutral figures, so that a test can move one term at
// a time; the figures fixture has the AI work those figures out from weapons and spells. Outcome
// lists follow the order of engine.Units, with the deciding unit at index 0.
class JudgingTest : public CombatTest {
protected:
    void SetUp() override {
        Field(9, 9);
        judge.Init(&engine);
    }

    CombatAIClass& ai() { return judge; }
    CombatAIClass judge;

    // A unit like Fighter but outside the field's list: a stand-in for a simulated copy.
    std::shared_ptr<CombatUnitClass> Copy(int x, int y, PartyAlignment side) {
        auto u = Fighter(x, y, side);
        // Fighter has just put the unit at the back of the field's list; taking it off again
        // leaves engine.Units as it was, while the shared pointer in u keeps the unit alive.
        engine.Units.pop_back();
        return u;
    }
    // The wound goes through the pointer, so a list holding the unit shows it even when the list
    // is const. A fighter has 1000 health, so a damage of 500 leaves half.
    static void Hurt(const std::shared_ptr<CombatUnitClass>& u, int damage) {
        Body(u).Skill(S::HEALTH)->SetDamage(static_cast<std::int16_t>(damage));
    }
};

// The expected values fit a base of 1000 plus 10 per level, scaled by health: 1010 at level 1, 505
// at half health, and 1050 with its sign turned for the fallen level 5 unit. Fractions are cut:
// 1010 x 1.05 = 1060.5 gives 1060 and 1010 x 1.15 = 1161.5 gives 1161.
TEST_F(JudgingTest, AUnitsStrengthFromLevelEnergyStanceHealthPoolsAndEffects) {
    struct Case {
        const char* name;
        std::function<void(CombatUnitClass&)> set;
        int strength;
    } const cases[] = {
        {"full health, level 1, no energy", [](CombatUnitClass&) {}, 1010},
        {"fallen at level 5", [](CombatUnitClass& u) { u.Ptr_ShapeShift->level = 5; u.Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE); }, -1050},
        {"a full energy reserve adds 5 %", [](CombatUnitClass& u) { testunits::Give(*u.Ptr_ShapeShift, S::ENERGY, 200); }, 1060},
        {"defending", [](CombatUnitClass& u) { u.isdefending = true; }, 1161},
        {"half health", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(500); }, 505},
        {"a wall of 10 % at 40 % health, defence 20: H + 8",
         [](CombatUnitClass& u) {
             // At 40 % health 1010 shrinks to 404, and the wall brings 10 x 8 = 80 on top: 484.
             u.Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(600);
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_WALL, 100, 100);
             u.AIData.physicaldefense = 20;
         },
         484},
        {"a shield of 10 % at full health, magic defence 20: H + 4",
         [](CombatUnitClass& u) {
             // The shield brings half of what the wall does, 10 x 4 = 40, on an unwounded 1010.
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_SHIELD, 100, 100);
             u.AIData.magicaldefense = 20;
         },
         1050},
        {"poison", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_POISON, 100, 100); }, 1008},
        {"bless weighs the unit's figures",
         [](CombatUnitClass& u) {
             // An effect of 100 weighs 2 here. The lower the unit's two defence figures and the
             // higher its damage, the more a bless is worth: 2 x 140 = 280, so 1290; the curse
             // below takes the same 280 off and gives 730.
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_BLESS, 100, 100);
             u.AIData = {50, 40, 30, 0, 1, 0};
         },
         1010 + 2 * (200 - 50 - 40 + 30)},
        {"curse the same, taken off",
         [](CombatUnitClass& u) {
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_CURSE, 100, 100);
             u.AIData = {50, 40, 30, 0, 1, 0};
         },
         1010 - 2 * 140},
        {"berserk of a weak fighter costs",
         [](CombatUnitClass& u) {
             // Berserk sets the damage dealt against the physical defence: 2 x (20 - 50) = -60, so
             // 1010 falls to 950. With more damage than defence it would add instead.
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_BERZERK, 100, 100);
             u.AIData.physicaldefense = 50;
             u.AIData.physicaldamage = 20;
         },
         950},
        {"a borrowed shape counts five times", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_SHAPESHIFT, 100, 100); }, 1015},
        {"burn", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_BURN, 100, 100); }, 1008},
        {"paralysis", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_PARALYZE, 100, 100); }, 1008},
        {"shaken", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_SHAKEN, 100, 100); }, 1008},
        {"haste", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_HASTE, 100, 100); }, 1012},
        {"slow", [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_SLOW, 100, 100); }, 1008},
        {"morale and fortify add nothing",
         [](CombatUnitClass& u) {
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_MORALE, 100, 100);
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_FORTIFY, 100, 100);
         },
         1010},
        {"a curse far beyond the strength leaves a living unit at 0",
         [](CombatUnitClass& u) { u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_CURSE, 1000, 1000); }, 0},
        {"a product past 32 bits saturates instead of wrapping",
         [](CombatUnitClass& u) {
             // At the same scale 30000 weighs 600, and 600 times two thousand million is far
             // beyond an int, so the sum has to be held at INT_MAX; a wrapped value could turn a
             // strong unit into a negative one.
             u.Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_BLESS, 30000, 30000);
             u.AIData.physicaldamage = 2000000000;
         },
         INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows wound, kill or bless their unit, so each one starts from an empty list and a new
        // fighter and inherits nothing from the row before.
        engine.Units.clear();
        auto u = Fighter(1, 1);
        c.set(*u);
        EXPECT_EQ(u->GetCurrentStrength(), c.strength);
    }
}

// The score is one's own share of the total strength, in thousandths, against the share on the
// field. At the start 1010 of 2020 is 500; with the enemy at 505 it is 666, and 666 x 1000 / 500 =
// 1332. The ally-hitting row fits a halved strength of one's own: 505 of 1515 is 333, hence 666. A
// killed enemy leaves a share of 999, hence 1998.
TEST_F(JudgingTest, TheStrengthScoreComparesSidesShares) {
    Fighter(1, 1, PartyAlignment::ally);
    Fighter(1, 3, PartyAlignment::enemy);
    struct Case {
        const char* name;
        int enemydamage;
        bool enemydies;
        bool hitsally;
        int score;
    } const cases[] = {
        {"nothing changed", 0, false, false, 1000},
        {"the enemy at half health", 500, false, false, 1332},
        {"a shot that also hit one's own side halves it", 0, false, true, 666},
        {"a level 5 enemy killed weighs more than any wound", 0, true, false, 1998},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the copies are changed, so the two fighters in engine.Units stay the same yardstick
        // for every row and for the enemy's view after the loop.
        auto me = Copy(1, 1, PartyAlignment::ally);
        auto them = Copy(1, 3, PartyAlignment::enemy);
        Hurt(them, c.enemydamage);
        if (c.enemydies) {
            Body(them).level = 5;
            Body(them).RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        }
        EXPECT_EQ(ai().AssessBattleFieldStrength(PartyAlignment::ally, {me, them}, c.hitsally), c.score);
    }
    // The other side's view of the same field.
    EXPECT_EQ(ai().AssessBattleFieldStrength(PartyAlignment::enemy, engine.Units, false), 1000);
}

// Each hex of distance costs 10 points towards an enemy and 2.5 towards an ally, averaged within
// each group. Enemies 3 and 6 apart cost (30 + 60) / 2 = 45 and the ally costs 5, which leaves
// 9950.
TEST_F(JudgingTest, LocationRatesClosenessToEnemiesFourTimesAllies) {
    auto me = Fighter(4, 2, PartyAlignment::ally);
    Fighter(4, 4, PartyAlignment::ally);             // 2 apart: 5 points
    auto enemy = Fighter(4, 5, PartyAlignment::enemy);  // 3 apart: 30 points
    auto fallen = Fighter(4, 8, PartyAlignment::enemy);
    Body(fallen).RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    // The expected points rest on these distances, so a change in the hex geometry stops the test
    // here instead of showing up as a wrong rating.
    ASSERT_EQ(CombatUnitClass::GetDistanceBetween2Units({4, 2}, {4, 4}), 2);
    ASSERT_EQ(CombatUnitClass::GetDistanceBetween2Units({4, 2}, {4, 5}), 3);
    ASSERT_EQ(CombatUnitClass::GetDistanceBetween2Units({4, 2}, {4, 8}), 6);
    EXPECT_EQ(CombatAIClass::RateUnitLocationOnBattlefield(*me, engine.Units), 10000 - (30 + 60) / 2 - 5)
        << "the fallen count too";
    EXPECT_EQ(CombatAIClass::RateUnitLocationOnBattlefield(*me, {me}), 10000) << "alone";

    // The field compared with itself is neutral, whatever its units rate one by one.
    EXPECT_EQ(ai().AssessBattleFieldPositions(PartyAlignment::ally, engine.Units), 10000);
    auto closer = Copy(4, 3, PartyAlignment::ally);
    // The other three units are the field's own, in their old places, so the gain comes from the
    // one hex moved: the enemies are now 2 and 5 away instead of 3 and 6.
    const CombatAIClass::UnitList after{closer, engine.Units[1], enemy, fallen};
    EXPECT_GT(ai().AssessBattleFieldPositions(PartyAlignment::ally, after), 10000);
}

class ScoringTest : public JudgingTest {
protected:
    void SetUp() override {
        JudgingTest::SetUp();
        Fighter(4, 2, PartyAlignment::ally);
        Fighter(4, 6, PartyAlignment::enemy);
        // Figures that make the closeness and threat terms vanish.
        for (auto& u : engine.Units) u->AIData = {100, 100, 0, 0, 1, 0};
    }
    // Copies of the field with the deciding unit (index 0) moved.
    CombatAIClass::UnitList Outcome(Coords mine) {
        auto me = Copy(mine.x, mine.y, PartyAlignment::ally);
        auto them = Copy(4, 6, PartyAlignment::enemy);
        // A copy is a new fighter, so it has to be given the figures of the unit it stands for, or
        // the neutral terms would come back.
        me->AIData = engine.Units[0]->AIData;
        them->AIData = engine.Units[1]->AIData;
        return {me, them};
    }
    // The candidate is taken by value and handed back scored, so a test can score a temporary and
    // read rating and positioning from the result.
    CombatMoveClass Scored(CombatMoveClass m, const CombatAIClass::UnitList& copies) {
        ai().ScoreSimulatedMove(m, copies, 0);
        return m;
    }
};

TEST_F(ScoringTest, AnUnchangedFieldIsNeutralAndAMoveAlwaysRates1000) {
    const auto same = Outcome({4, 2});
    auto attack = Scored(CombatAIClass::Attack(4, 2, 4, 6), same);
    EXPECT_EQ(attack.rating, 1000);
    EXPECT_EQ(attack.positioning, 10000);
    // From here on the outcome is better than the field, which lifts an attack above 1000 but must
    // leave the move's rating alone.
    Hurt(same[1], 500);
    EXPECT_GT(Scored(CombatAIClass::Attack(4, 2, 4, 6), same).rating, 1000);
    EXPECT_EQ(Scored(CombatAIClass::Move(4, 2), same).rating, 1000) << "whatever the strengths";
    const auto defend = Scored(CombatAIClass::Defend(), same);
    EXPECT_EQ(defend.rating, 1);
    EXPECT_EQ(defend.positioning, 1);
}

// A hex at index i of a path, counted from 0, adds i + 1 percent, and the entries multiply: 10000
// x 1.02 = 10200, then 10200 x 1.03 = 10506. Both matching entries name the same enemy, so it is
// the entries that count.
TEST_F(ScoringTest, PathBonusesCompoundForEachEnemyWhosePathHoldsTheHex) {
    const auto same = Outcome({4, 2});
    ai().UnitTargets = {{engine.Units[1], {{4, 3}, {4, 2}, {4, 5}}},  // index 1: +2 %
                        {engine.Units[1], {{4, 1}, {3, 3}, {4, 2}}},  // index 2: +3 % of that
                        {engine.Units[1], {{5, 5}}}};                 // not on it
    EXPECT_EQ(Scored(CombatAIClass::Move(4, 2), same).positioning, 10200 + 306);
    EXPECT_EQ(Scored(ai().Skill(SpellInfoClass{}, 4, 2), same).positioning, 10000)
        << "a cast has no hex of its own";
}

TEST_F(ScoringTest, ClosenessToAlliesAndThreatShiftThePosition) {
    // The ally stands 2 hexes from the deciding unit and the enemy 4; these are the distances in
    // the rows below.
    Fighter(4, 0, PartyAlignment::ally)->AIData = {100, 100, 0, 0, 1, 0};
    auto copies = Outcome({4, 2});
    auto ally = Copy(4, 0, PartyAlignment::ally);
    copies.push_back(ally);
    struct Case {
        const char* name;
        // The six figures in order: physical defence, magical defence, physical damage, magical
        // damage, physical range, magical range.
        CombatUnitClass::AIDataClass mine, theirs;
        int positioning;
    } const cases[] = {
        {"a frail unit keeps near its allies: (100 - 40) x 2 / 5", {40, 100, 0, 0, 1, 0}, {100, 100, 0, 0, 1, 0}, 10000 - 24},
        // Standing out of one's own reach costs, so that two wary sides still close in.
        {"out of its own reach by 3: 10 x (4 - 1)", {100, 100, 10, 0, 1, 0}, {100, 100, 0, 0, 1, 0}, 10000 - 30},
        {"and of its spells' reach by 2: 20 x (4 - 2)", {100, 100, 0, 20, 1, 2}, {100, 100, 0, 0, 1, 0}, 10000 - 40},
        {"inside the enemy's reach: 30 x (5 - 4 + 1) / 2", {100, 100, 0, 0, 4, 4}, {100, 100, 30, 0, 5, 0}, 10000 - 30},
        {"inside its spells' reach: 50 x (4 - 4 + 1) / 2", {100, 100, 0, 0, 4, 4}, {100, 100, 0, 50, 1, 4}, 10000 - 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both units' figures are replaced in every row, and only on the copies; the positions
        // match the field, so the base stays 10000 and the difference is the row's one term.
        copies[0]->AIData = c.mine;
        copies[1]->AIData = c.theirs;
        EXPECT_EQ(Scored(CombatAIClass::Attack(4, 2, 4, 6), copies).positioning, c.positioning);
    }
}

class FiguresTest : public JudgingTest {
protected:
    void SetUp() override {
        JudgingTest::SetUp();
        me = Fighter(4, 4, PartyAlignment::ally);
        // 7 is none of the neutral results, so a figure that is never written shows up as 7
        // instead of passing for 100 or 0.
        me->AIData = {7, 7, 7, 7, 7, 7};
    }
    // The results are left in u's AIData, so a test that changes a weapon, a spell or the field
    // has to call this again before it reads them.
    void AllFigures(const std::shared_ptr<CombatUnitClass>& u) {
        CombatAIClass::GetPhysicalDefense(*u, engine.Units);
        CombatAIClass::GetMagicalDefense(u, engine.Units);
        CombatAIClass::GetPhysicalDamage(*u, engine.Units);
        CombatAIClass::GetMagicalDamage(u, engine.Units);
    }
    // A fire spell the body can afford, with its AI permission.
    static void Fire(UnitClass& body, int ai) {
        testunits::Give(body, S::ENERGY, 500);
        testunits::Give(body, S::FIRE, 100);
        // With 0 the body knows the spell and can pay for it, yet the AI may not count it; 1
        // allows it.
        body.Skill(S::FIRE)->AI = static_cast<std::uint8_t>(ai);
    }
    std::shared_ptr<CombatUnitClass> me;
};

TEST_F(FiguresTest, WithoutEnemiesEveryFigureIsNeutral) {
    Fighter(4, 5, PartyAlignment::ally);
    AllFigures(me);
    EXPECT_EQ(me->AIData.physicaldefense, 100);
    EXPECT_EQ(me->AIData.magicaldefense, 100);
    EXPECT_EQ(me->AIData.physicaldamage, 0);
    EXPECT_EQ(me->AIData.magicaldamage, 0);
    EXPECT_EQ(me->AIData.magicalrange, 0);
}

TEST_F(FiguresTest, WeaponsAreAveragedOverEveryEnemy) {
    Wield(Body(me), Hand::right, T::Sword, AT::Sword, true).damage = 100;
    Body(me).RHand->item->accuracy = 80;
    auto armed = Fighter(4, 5);
    Wield(Body(armed), Hand::right, T::Sword, AT::Sword, true).damage = 100;
    Body(armed).RHand->item->accuracy = 80;
    AllFigures(me);
    const int onedefense = me->AIData.physicaldefense;
    const int onedamage = me->AIData.physicaldamage;
    EXPECT_LT(onedefense, 100);
    EXPECT_GT(onedamage, 0);
    EXPECT_EQ(me->AIData.physicalrange, Body(me).GetPhysicalAttackRange());
    // A second, weaker enemy: the damage taken is averaged, so defence rises, and the damage
    // dealt is a share of each one's health.
    auto frail = Fighter(3, 4);
    // This fighter gets no weapon and twice the health, so the same blow is only half as large a
    // share of it. The average of a whole and a half share is about three quarters of the first
    // figure, between the two bounds checked below.
    Body(frail).Skill(S::HEALTH)->SetFloor(2000);
    AllFigures(me);
    EXPECT_GT(me->AIData.physicaldefense, onedefense);
    EXPECT_LT(me->AIData.physicaldamage, onedamage);
    EXPECT_GT(me->AIData.physicaldamage, onedamage / 2);
    // The figures are worked out on the real units, so the health must be untouched afterwards.
    EXPECT_EQ(Body(me).SkillCurrent(S::HEALTH), 1000) << "trial attacks deal nothing";
}

TEST_F(FiguresTest, SpellsCountOnlyWithTheirAIPermissionAndOnlyFromCastersThatHaveThem) {
    auto caster = Fighter(4, 7);
    Fighter(4, 1);  // no spells: not in the magical average
    Fire(Body(caster), 0);
    AllFigures(me);
    EXPECT_EQ(me->AIData.magicaldefense, 100) << "an enemy's spell without permission is left out too";
    // Nothing but the permission changes, so the drop below 100 can only come from it.
    Body(caster).Skill(S::FIRE)->AI = 1;
    AllFigures(me);
    EXPECT_LT(me->AIData.magicaldefense, 100);
    const int withone = me->AIData.magicaldefense;
    Fire(Body(me), 1);
    // Seen from the caster, whose one enemy is me, the same spell counts as damage dealt and as
    // reach.
    AllFigures(caster);
    EXPECT_GT(caster->AIData.magicaldamage, 0);
    EXPECT_GT(caster->AIData.magicalrange, 0);
    AllFigures(me);
    EXPECT_EQ(me->AIData.magicaldefense, withone) << "the spell-less enemy does not dilute it";
    EXPECT_GT(me->AIData.magicaldamage, 0);
}

}  // namespace
