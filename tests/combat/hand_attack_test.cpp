// One blow: damage by the worked example and its edge cases, the rolls, poison and leech.
#include "combat/CombatFixture.h"
#include "tables/UnitClassLUTClass.h"

namespace {

// Checks the outcome of a single blow: its damage, its hit, critical and counter rolls, and the
// poison, leech and kill credit that follow. SetUp arms an attacker and armours a defender with
// 1000 health, and Blow sends one right-hand strike between them. Real blows take pinned rolls in
// the order hit, critical, counter, and a roll succeeds at or below its chance; simulated blows
// take none. Tests with a table of cases call SetUp again for each row, since a blow wears the
// defender down.
class HandAttackTest : public CombatTest {
protected:
    void SetUp() override {
        Field(4, 4);
        attacker = Fighter(1, 1, PartyAlignment::ally);
        defender = Fighter(1, 2);
        // A sword of damage 40 and accuracy 80 against DEFENSE 200 and armour of 100.
        auto& sword = Wield(Body(attacker), Hand::right, T::Sword, AT::Sword, true);
        sword.damage = 40;
        sword.accuracy = 80;
        testunits::Give(Body(defender), S::DEFENSE, 200);
        auto armour = testunits::Item(T::Light_Armor, AT::None);
        armour->item->defense = 100;
        testunits::Put(Body(defender).Body, armour);
    }

    // Passes on the three choices the tests vary, in a different order from AttackWithHand's.
    // filter is a percentage that scales a simulated blow; effectunit false gives an estimate that
    // leaves the defender's health alone.
    CombatUnitClass::AttackResultClass Blow(bool simulation, int filter = 100, bool effectunit = true) {
        return attacker->AttackWithHand(effectunit, filter, simulation, true, Hand::right, 1, attacker->hex, *attacker,
                                        *defender, CombatUnitClass::AttackBonusClass{});
    }
    int DefenderHealth() const { return Body(defender).SkillCurrent(S::HEALTH); }

    std::shared_ptr<CombatUnitClass> attacker, defender;
};

// The rows can be traced from the plain 35: a critical adds 25 (35 to 60, 50 to 75, 32 to 57),
// berserk gives back the 15 that defence took off (50), a defending defender takes off 3 (32), and
// a wall of 20 leaves 15.
TEST_F(HandAttackTest, DamageFollowsTheWorkedExampleAndItsEdgeCases) {
    struct Case {
        const char* name;
        std::vector<int> rolls;  // hit, critical, counter
        bool berzerk = false;
        int wall = 0;
        bool weak = false;              // an empty-handed attacker against a wall of defence
        bool defenderdefends = false;
        bool attackerdefends = false;
        int damage;
        bool hit;
    } const cases[] = {
        {"normal blow", {1, 100, 100}, false, 0, false, false, false, 35, true},
        {"critical blow ignores item armour", {1, 1, 100}, false, 0, false, false, false, 60, true},
        {"a roll equal to the chance hits", {80, 100, 100}, false, 0, false, false, false, 35, true},
        {"one above misses, damage still computed", {81, 100, 100}, false, 0, false, false, false, 35, false},
        {"a berserk defender has no defence", {1, 100, 100}, true, 0, false, false, false, 50, true},
        {"berserk and critical", {1, 1, 100}, true, 0, false, false, false, 75, true},
        {"the wall pool absorbs first", {1, 100, 100}, false, 20, false, false, false, 15, true},
        {"the weakest blow deals 1", {1, 100, 100}, false, 0, true, false, false, 1, true},
        {"a defending defender stands firmer", {1, 100, 100}, false, 0, false, true, false, 32, true},
        {"and against a critical", {1, 1, 100}, false, 0, false, true, false, 57, true},
        {"the striker's own stance changes nothing", {1, 100, 100}, false, 0, false, false, true, 35, true},
    };
    for (const auto& c : cases) {
        // Each row needs a new pair, because damage, effects and the emptied hand would carry
        // over.
        SetUp();
        if (c.berzerk) Body(defender).Effects->WriteEffect(E::TYPE_BERZERK, 10, 100);
        if (c.wall) Body(defender).Effects->WriteEffect(E::TYPE_WALL, c.wall, 100);
        if (c.weak) {
            Body(attacker).RHand->Clear();
            testunits::Give(Body(defender), S::DEFENSE, 8000);
        }
        defender->isdefending = c.defenderdefends;
        attacker->isdefending = c.attackerdefends;
        platform::ScopedPins pins(c.rolls);
        int before = DefenderHealth();
        auto r = Blow(false);
        EXPECT_TRUE(r.successfull) << c.name;
        EXPECT_EQ(r.washit, c.hit) << c.name;
        EXPECT_EQ(r.damage, c.damage) << c.name;
        // A miss costs no health although damage is reported, as with the roll of 81 against 80.
        // Behind a wall of 20 the loss is 35 - 20 = 15.
        EXPECT_EQ(before - DefenderHealth(), c.hit ? (c.wall ? 35 - c.wall : c.damage) : 0) << c.name;
        engine.Units.clear();
    }
}

TEST_F(HandAttackTest, ASimulatedBlowDealsTheExpectedAmountAndRollsNothing) {
    // Hit 80, critical 1 (the sword has none: clamped): 80 x (35 + 1 x 25 / 100) = 2800.
    platform::ScopedPins pins({1, 1, 1});
    // In whole numbers 1 x 25 / 100 is cut to 0, so the sum is 80 x 35 = 2800, and over 100 that
    // gives 28. The amount really comes off the defender's health, though no hit is reported.
    auto r = Blow(true);
    EXPECT_EQ(r.damage, 28);
    EXPECT_EQ(DefenderHealth(), 1000 - 28);
    EXPECT_FALSE(r.washit);
    EXPECT_EQ(r.dodgechance, 0);
    EXPECT_EQ(platform::Random::shared().pinsLeft(), 3u) << "no pin consumed";

    auto counter = Blow(true, 50);
    EXPECT_EQ(counter.damage, 14) << "scaled by the filter";
}

TEST_F(HandAttackTest, AnEstimateChangesNothing) {
    platform::ScopedPins pins({1, 1, 1});
    auto r = Blow(true, 100, false);
    EXPECT_EQ(r.damage, 28);
    EXPECT_EQ(DefenderHealth(), 1000);
    EXPECT_EQ(r.counterchance, 0) << "the estimate stops before the counter";
}

TEST_F(HandAttackTest, ATinyExpectedAmountStillCountsAsOne) {
    Body(attacker).RHand->item->accuracy = 1;
    Body(attacker).RHand->item->damage = 1;
    // With accuracy and damage both at 1 the expected amount falls below a whole point; a floor of
    // 1 keeps it from being cut to 0.
    auto r = Blow(true);
    EXPECT_EQ(r.damage, 1);
}

TEST_F(HandAttackTest, NoBlowWhenEitherBodyIsDownOrTheHandCannotStrike) {
    Body(defender).RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    auto r = attacker->AttackWithHand(true, 100, false, true, Hand::left, 1, attacker->hex, *attacker, *defender, {});
    EXPECT_FALSE(r.successfull);
    // The left hand was asked for, yet the result says right: a refused blow does not report the
    // requested hand.
    EXPECT_EQ(r.hand, Hand::right);
    EXPECT_EQ(r.damage, 0);
    Body(defender).SetFlag(UnitClass::FLAG_IS_ALIVE);
    // The defender is alive again, so only the empty left hand can stop this blow.
    r = attacker->AttackWithHand(true, 100, false, true, Hand::left, 1, attacker->hex, *attacker, *defender, {});
    EXPECT_FALSE(r.successfull) << "an empty left hand of an armed unit";
}

TEST_F(HandAttackTest, RealRollsWalkHitCriticalAndCounter) {
    Wield(Body(defender), Hand::right, T::Sword, AT::Sword, true).counter = 40;
    {
        // Each roll is within its chance: 1 of 80, 1 of 1, 40 of 40. In the next block each is
        // above it: 100, 2 and 41. dodgechance is what the hit chance leaves, 100 - 80 = 20.
        platform::ScopedPins pins({1, 1, 40});
        auto r = Blow(false);
        EXPECT_TRUE(r.washit && r.wascritical && r.wascountered);
        EXPECT_EQ(r.counterchance, 40);
        EXPECT_EQ(r.criticalchance, 1);
        EXPECT_EQ(r.dodgechance, 20);
    }
    {
        platform::ScopedPins pins({100, 2, 41});
        auto r = Blow(false);
        EXPECT_FALSE(r.washit || r.wascritical || r.wascountered);
    }
}

TEST_F(HandAttackTest, AKillCountsForTheStrikerUnlessABorrowedBodyFell) {
    Body(defender).level = 6;
    // Leaves 20 of 1000 health, so the blow kills; the result still reports the full 35, not the
    // 20 that were left.
    Body(defender).Skill(S::HEALTH)->SetDamage(980);
    {
        platform::ScopedPins pins({1, 100, 100});
        auto r = Blow(false);
        EXPECT_TRUE(r.killedunit);
        EXPECT_EQ(r.damage, 35);
        EXPECT_EQ(attacker->bonusexperience, 100);
        EXPECT_EQ(attacker->Ptr_OriginalUnit->kills, 1);
    }
    SetUp();
    Body(defender).Skill(S::HEALTH)->SetDamage(980);
    // This effect marks the body as borrowed: killedunit is still reported, but neither experience
    // nor a kill is credited.
    Body(defender).Effects->WriteEffect(E::TYPE_SHAPESHIFT, 1, 1);
    platform::ScopedPins pins({1, 100, 100});
    EXPECT_TRUE(Blow(false).killedunit);
    EXPECT_EQ(attacker->bonusexperience, 0);
    EXPECT_EQ(attacker->Ptr_OriginalUnit->kills, 0);
}

TEST_F(HandAttackTest, PoisonAndLeechFollowALandedBlowAboveTheirThresholds) {
    struct Case {
        const char* name;
        int poison, leech, resistance;
        bool holy, gun, defenderskill;
        bool poisoned, leeched;
    } const cases[] = {
        {"both take hold", 400, 400, 0, false, false, true, true, true},
        {"resisted below 50", 4, 4, 800, false, false, true, false, false},
        {"a holy defender is spared", 400, 400, 0, true, false, true, false, false},
        {"a gun never poisons", 400, 400, 0, false, true, true, false, false},
        {"nothing to drain", 400, 400, 0, false, false, false, true, false},
    };
    UnitClassLUTClass classes;
    classes.Row(7).Is_Holy = true;
    GameEngine::Ptr_UnitTemplates = &classes;
    for (const auto& c : cases) {
        SetUp();
        UnitClass& a = Body(attacker);
        UnitClass& d = Body(defender);
        testunits::Give(a, S::POISON, c.poison);
        testunits::Give(a, S::LEECH, c.leech);
        // Lowers the attacker's health so that a leech can show: 1000 - 500 + 20 = 520.
        a.Skill(S::HEALTH)->SetDamage(500);
        if (c.gun) Wield(a, Hand::right, T::Pistol, AT::Pistol, false).damage = 40;
        if (c.resistance) testunits::Give(d, S::RESISTANCE, c.resistance);
        // With DEFENSE forgotten here and RESISTANCE below, leech finds no skill to take from;
        // poison needs none and still lands.
        if (!c.defenderskill) d.ForgetSkill(S::DEFENSE);
        if (c.holy) d.unitclass = 7;
        if (!c.defenderskill) d.ForgetSkill(S::RESISTANCE);
        platform::ScopedPins pins({1, 100, 100});
        auto r = Blow(false);
        ASSERT_TRUE(r.washit) << c.name;
        EXPECT_EQ(r.poisoned, c.poisoned) << c.name;
        EXPECT_EQ(r.leeched, c.leeched) << c.name;
        if (c.poisoned) {
            // 50 + 50 x 100 / 100 against no resistance; lasts half of 400 + 100.
            EXPECT_EQ(d.Effects->GetEffectStrength(E::TYPE_POISON), 100) << c.name;
            EXPECT_EQ(d.Effects->GetEffectTime(E::TYPE_POISON), 250) << c.name;
        } else {
            EXPECT_FALSE(d.Effects->HasEffect(E::TYPE_POISON)) << c.name;
        }
        if (c.leeched) {
            EXPECT_EQ(r.leechedskill, S::DEFENSE) << c.name;
            // The whole DEFENSE of 200 is drained, but the attacker gains only 20 health from it.
            EXPECT_EQ(d.Skill(S::DEFENSE)->GetDamage(), 200) << c.name;
            EXPECT_EQ(r.leechedamount, 20) << c.name;
            EXPECT_EQ(a.SkillCurrent(S::HEALTH), 520) << c.name;
        }
        engine.Units.clear();
    }
    GameEngine::Ptr_UnitTemplates = nullptr;
}

}  // namespace
