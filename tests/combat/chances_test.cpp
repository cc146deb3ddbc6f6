// Hit, critical and counter chances, distances and lines of sight on a small battlefield.
#include "combat/CombatFixture.h"

namespace {

// Checks the battle's chance and sight rules against worked numbers, on a fresh field of five by
// five hexes for each test. The hit and critical chances are static and work from the two bodies
// handed in, while counters and sight also depend on who and what stands on the field. The table
// tests therefore build their fighters anew for each row and empty engine.Units after it. Where a
// skill scales a chance, the expected values fit a factor of 1 + skill / 500, which multiplies for
// the attacker and divides for the defender.
class ChancesTest : public CombatTest {
protected:
    void SetUp() override { Field(5, 5); }
};

// One row of the hit table. The rows are filled by position, so a field added or moved here shifts
// the values in all of them. A zero skill or SHAKEN strength means that it is not given at all.
struct HitCase {
    const char* name;
    int accuracy;  // 0: an empty hand
    bool meleeweapon;
    int distance;
    int basepenalty;
    int bonustohit;
    int aim;        // attacker's AIM
    int agility;    // defender's AGILITY (dodging blows)
    int reflexes;   // defender's REFLEXES (dodging shots)
    int shaken;     // defender's SHAKEN strength
    bool paralysed;
    int expected;
};

TEST_F(ChancesTest, HitChanceFollowsAccuracyPenaltiesBonusesAndClamps) {
    // Worked rows: 80 at three hexes loses two tenths and gives 64. A bonus of 400 makes 40 into
    // 40 x 1.8 = 72, and 400 points of dodging cut 80 to 80 / 1.8, rounded down to 44. Accuracy 10
    // at ten hexes would sink to 1 but stops at 5. The last two rows differ only in the paralysis,
    // which lifts the chance from the lowest value to 100, past the usual top of 99.
    const HitCase cases[] = {
        {"three hexes cost two tenths", 80, false, 3, 0, 0, 0, 0, 0, 0, false, 64},
        {"the first hex costs nothing", 80, false, 1, 0, 0, 0, 0, 0, 0, false, 80},
        {"distance 0 counts as 1", 80, false, 0, 0, 0, 0, 0, 0, 0, false, 80},
        {"empty hand, base penalty, range", 0, false, 4, 20, 0, 0, 0, 0, 0, false, 28},
        {"accuracy floor of 5", 10, false, 10, 0, 0, 0, 0, 0, 0, false, 5},
        {"bonus to hit in the record scales", 40, false, 1, 0, 400, 0, 0, 0, 0, false, 72},
        {"a shaken defender raises the bonus", 40, false, 1, 0, 0, 0, 0, 0, 400, false, 72},
        {"agility dodges a blow", 80, true, 1, 0, 0, 0, 400, 0, 0, false, 44},
        {"agility does not dodge a shot", 80, false, 1, 0, 0, 0, 400, 0, 0, false, 80},
        {"reflexes dodge a shot", 80, false, 1, 0, 0, 0, 0, 400, 0, false, 44},
        {"never above 99", 90, false, 1, 0, 0, 2000, 0, 0, 0, false, 99},
        {"never below 1", 5, true, 1, 0, 0, 0, 4000, 0, 0, false, 1},
        {"a paralysed defender is always hit", 5, true, 1, 0, 0, 0, 4000, 0, 0, true, 100},
    };
    for (const auto& c : cases) {
        auto a = Fighter(0, 0, PartyAlignment::ally);
        auto d = Fighter(0, 1);
        // With accuracy 0 nothing is wielded, so the chance comes from the bare hand. The melee
        // flag picks the weapon and with it the skill that dodges: AGILITY against the sword,
        // REFLEXES against the bow.
        if (c.accuracy > 0)
            Wield(Body(a), Hand::right, c.meleeweapon ? T::Sword : T::Bow,
                  c.meleeweapon ? AT::Sword : AT::Arrow, c.meleeweapon)
                .accuracy = static_cast<std::uint8_t>(c.accuracy);
        if (c.aim) testunits::Give(Body(a), S::AIM, c.aim);
        if (c.agility) testunits::Give(Body(d), S::AGILITY, c.agility);
        if (c.reflexes) testunits::Give(Body(d), S::REFLEXES, c.reflexes);
        if (c.shaken) Body(d).Effects->AddEffect(E::TYPE_SHAKEN, c.shaken, 500);
        if (c.paralysed) Body(d).Effects->AddEffect(E::TYPE_PARALYZE, 100, 500);
        CombatUnitClass::AttackBonusClass bonus;
        bonus.basepenaltytohit = c.basepenalty;
        bonus.bonustohit = c.bonustohit;
        EXPECT_EQ(CombatUnitClass::GetChanceToHit(Hand::right, c.distance, bonus, Body(a), Body(d)), c.expected)
            << c.name;
        engine.Units.clear();
    }
}

TEST_F(ChancesTest, CriticalChanceScalesTheWeaponsCriticalByLuckAndBonus) {
    auto a = Fighter(0, 0, PartyAlignment::ally);
    auto d = Fighter(0, 1);
    Wield(Body(a), Hand::right, T::Sword, AT::Sword, true).critical = 10;
    EXPECT_EQ(CombatUnitClass::GetChanceToCritical(Hand::right, Body(a), Body(d), 0), 10);
    testunits::Give(Body(a), S::LUCK, 400);
    EXPECT_EQ(CombatUnitClass::GetChanceToCritical(Hand::right, Body(a), Body(d), 0), 18);
    // Luck and bonus are added before they scale: 10 x (1 + 0.8 + 0.8) = 26. Scaling by one after
    // the other would give 32.
    EXPECT_EQ(CombatUnitClass::GetChanceToCritical(Hand::right, Body(a), Body(d), 400), 26);
    // The defender's luck guards against it; unclamped here.
    testunits::Give(Body(d), S::LUCK, 4000);
    // The attacker still has LUCK 400, so the 18 from above is divided by 1 + 4000 / 500 = 9,
    // which leaves 2.
    EXPECT_EQ(CombatUnitClass::GetChanceToCritical(Hand::right, Body(a), Body(d), 0), 2);
}

TEST_F(ChancesTest, CountersOnlyBetweenMeleeBodiesWithinReachAndInSight) {
    // The defender stays on (2, 0), so an attacker on (2, 1) is a neighbour and one on (2, 2) is
    // two hexes off, with (2, 1) between them for the blocker. Most rows change one thing from a
    // row that does counter, so that a 0 has a single cause.
    struct Case {
        const char* name;
        int ax, ay;              // attacker's hex; the defender stands on (2, 0)
        bool attackerbow, defenderbow;
        int defenderreach;       // 0: empty hand
        bool blocker, dead, defending;
        Hand hand;
        int expected;
    } const cases[] = {
        {"sword against sword, neighbours", 2, 1, false, false, 1, false, false, false, Hand::right, 54},
        {"a defending defender counters harder", 2, 1, false, false, 1, false, false, true, Hand::right, 56},
        {"a ranged attacker is never countered", 2, 1, true, false, 1, false, false, false, Hand::right, 0},
        {"a ranged defender never counters", 2, 1, false, true, 1, false, false, false, Hand::right, 0},
        {"a spear reaches two hexes", 2, 2, false, false, 2, false, false, false, Hand::right, 54},
        {"an empty hand reaches a neighbour", 2, 1, false, false, 0, false, false, false, Hand::right, 25},
        {"an empty hand does not reach two hexes", 2, 2, false, false, 0, false, false, false, Hand::right, 0},
        {"a unit between blocks the spear", 2, 2, false, false, 2, true, false, false, Hand::right, 0},
        {"a fallen defender does not counter", 2, 1, false, false, 1, false, true, false, Hand::right, 0},
        {"no counter hand", 2, 1, false, false, 1, false, false, false, Hand::none, 0},
    };
    for (const auto& c : cases) {
        auto d = Fighter(2, 0);
        auto a = Fighter(c.ax, c.ay, PartyAlignment::ally);
        Wield(Body(a), Hand::right, c.attackerbow ? T::Bow : T::Sword, c.attackerbow ? AT::Arrow : AT::Sword,
              !c.attackerbow);
        // REFLEXES come only with a weapon: the armed rows expect 30 x 1.8 = 54, while the empty
        // hand shows its plain 25.
        if (c.defenderreach > 0) {
            auto& w = Wield(Body(d), Hand::right, c.defenderbow ? T::Bow : T::Spear,
                            c.defenderbow ? AT::Arrow : AT::Spear, !c.defenderbow, c.defenderreach);
            w.counter = 30;
            testunits::Give(Body(d), S::REFLEXES, 400);
        }
        if (c.blocker) Fighter(2, 1);
        if (c.dead) Body(d).RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        d->isdefending = c.defending;
        EXPECT_EQ(a->GetChanceToCounter(c.hand, *a, *d, a->hex), c.expected) << c.name;
        // A blocker left on (2, 1) would stand in the way of later rows.
        engine.Units.clear();
    }
}

TEST_F(ChancesTest, CounterChanceStopsAtOneHundred) {
    auto d = Fighter(2, 0);
    auto a = Fighter(2, 1, PartyAlignment::ally);
    Wield(Body(d), Hand::right, T::Sword, AT::Sword, true).counter = 90;
    // Unclamped this would be 90 x 9 = 810.
    testunits::Give(Body(d), S::REFLEXES, 4000);
    EXPECT_EQ(a->GetChanceToCounter(Hand::right, *a, *d, a->hex), 100);
}

TEST_F(ChancesTest, DistanceCountsHexesAlongTheLine) {
    EXPECT_EQ(CombatUnitClass::GetDistanceBetween2Units({1, 1}, {1, 1}), 0);
    EXPECT_EQ(CombatUnitClass::GetDistanceBetween2Units({1, 1}, {2, 1}), 1);
    EXPECT_EQ(CombatUnitClass::GetDistanceBetween2Units({0, 0}, {0, 3}), 3);
    // Each step to the next column can also shift half a row, so the four column steps already
    // cover the two rows.
    EXPECT_EQ(CombatUnitClass::GetDistanceBetween2Units({0, 0}, {4, 2}), 4);
}

TEST_F(ChancesTest, LineOfSightIsBlockedByAnyUnitOrObstacleBetween) {
    auto shooter = Fighter(2, 0, PartyAlignment::ally);
    auto target = Fighter(2, 3);
    EXPECT_TRUE(engine.ThereIsLineOfSight(shooter->hex, target->hex, PartyAlignment::ally))
        << "the shooter's and the target's own hexes do not block";

    auto ally = Fighter(2, 2, PartyAlignment::ally);
    EXPECT_FALSE(engine.ThereIsLineOfSight(shooter->hex, target->hex, PartyAlignment::ally)) << "an ally";
    // The same unit changes sides in place, so only its alignment differs between the two checks.
    ally->alignment = PartyAlignment::enemy;
    EXPECT_FALSE(engine.ThereIsLineOfSight(shooter->hex, target->hex, PartyAlignment::ally)) << "an enemy";
    // Takes away the unit added last, so that the next refusal can come only from the obstacle.
    engine.Units.pop_back();

    Block(2, 1);
    EXPECT_FALSE(engine.ThereIsLineOfSight(shooter->hex, target->hex, PartyAlignment::ally)) << "an obstacle";
    EXPECT_TRUE(engine.ThereIsLineOfSight(shooter->hex, {2, 1}, PartyAlignment::ally))
        << "the aimed hex is reached before it can block";
}

TEST_F(ChancesTest, LineOfSightSkipsSamplesOffTheGrid) {
    // From a point left of the grid: the first samples pick no hex and are passed over.
    EXPECT_TRUE(engine.ThereIsLineOfSight({-3, 0}, {1, 0}, PartyAlignment::ally));
    // (0, 0) lies on the same line but inside the grid, so passing over the outside samples must
    // not end the check early.
    Fighter(0, 0);
    EXPECT_FALSE(engine.ThereIsLineOfSight({-3, 0}, {1, 0}, PartyAlignment::ally));
}

TEST_F(ChancesTest, CanHitTargetNeedsRangeAndSight) {
    auto a = Fighter(2, 0, PartyAlignment::ally);
    EXPECT_TRUE(a->CanHitTarget(3, a->hex, {2, 3}));
    EXPECT_FALSE(a->CanHitTarget(2, a->hex, {2, 3}));
    // The range of 3 was enough a moment ago, so now only the blocked sight can refuse the target.
    Block(2, 2);
    EXPECT_FALSE(a->CanHitTarget(3, a->hex, {2, 3}));
}

}  // namespace
