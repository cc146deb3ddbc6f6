// The combat unit between actions: the initiative tick, kill experience, reverting a borrowed body.
#include "combat/CombatFixture.h"

namespace {

class UnitRulesTest : public CombatTest {
protected:
    void SetUp() override { Field(3, 3); }
};

// The gains follow 100 plus a tenth of the net speed. Berserk 400 counts as 200, so 500 becomes
// 700 and gives 170; slow 200 leaves 300 and gives 130. Speed 0 with slow 300 is held at 1, whose
// tenth is cut to 0, which leaves 100.
TEST_F(UnitRulesTest, InitiativeTickFollowsSpeedAndEffectsAndAlwaysAgesEffects) {
    struct Case {
        const char* name;
        int speed, berzerk, haste, slow;
        bool paralysed;
        int gain;
    } const cases[] = {
        {"speed 500", 500, 0, 0, 0, false, 150},
        {"speed 1000", 1000, 0, 0, 0, false, 200},
        {"berserk counts half", 500, 400, 0, 0, false, 170},
        {"haste adds", 500, 0, 200, 0, false, 170},
        {"slow takes off", 500, 0, 0, 200, false, 130},
        {"speed floor of 1", 0, 0, 0, 300, false, 100},
        {"paralysed gains nothing", 500, 0, 0, 0, true, 0},
    };
    for (const auto& c : cases) {
        auto u = Fighter(1, 1);
        UnitClass& b = Body(u);
        testunits::Give(b, S::SPEED, c.speed);
        if (c.berzerk) b.Effects->WriteEffect(E::TYPE_BERZERK, c.berzerk, 10);
        if (c.haste) b.Effects->WriteEffect(E::TYPE_HASTE, c.haste, 10);
        if (c.slow) b.Effects->WriteEffect(E::TYPE_SLOW, c.slow, 10);
        if (c.paralysed) b.Effects->WriteEffect(E::TYPE_PARALYZE, 50, 10);
        // The poison serves as a clock: its time must drop from 10 to 9 in each case, the
        // paralysed one included.
        b.Effects->WriteEffect(E::TYPE_POISON, 20, 10);
        // Starting above 0 shows that the gain is added to the old value and does not replace it.
        u->initiative = 40;
        u->AdvanceInitiative();
        EXPECT_EQ(u->initiative, 40 + c.gain) << c.name;
        EXPECT_EQ(b.Effects->GetEffectTime(E::TYPE_POISON), 9) << c.name;
        if (c.paralysed) {
            EXPECT_EQ(b.Effects->GetEffectTime(E::TYPE_PARALYZE), 9) << c.name;
        }
    }
}

TEST_F(UnitRulesTest, AKillEarnsAThirdOfTheVictimsExperience) {
    auto killer = Fighter(0, 0, PartyAlignment::ally);
    auto victim = Fighter(1, 1);
    Body(victim).level = 7;
    killer->GetExpBonusForKillingUnit(*victim);
    EXPECT_EQ(killer->bonusexperience, 116);
    // A second call shows that the bonus adds up: 116, then 232.
    killer->GetExpBonusForKillingUnit(*victim);
    EXPECT_EQ(killer->bonusexperience, 232);
}

TEST_F(UnitRulesTest, RevertFormHandsTheBodysEffectsButNotItsShapeOrWounds) {
    auto u = Fighter(1, 1, PartyAlignment::ally);
    auto member = u->Ptr_OriginalUnit;
    member->Effects->WriteEffect(E::TYPE_CURSE, 30, 40);
    member->Skill(S::HEALTH)->SetDamage(100);

    // The unit still wears its own body here, so the call must leave the flag and the curse alone.
    u->RevertForm();
    EXPECT_FALSE(u->needsshapeshiftanim) << "not shape-shifted: nothing happens";
    EXPECT_EQ(member->Effects->GetEffectStrength(E::TYPE_CURSE), 30);

    auto wolf = std::make_shared<UnitClass>(testunits::MakeUnit());
    testunits::Give(*wolf, S::HEALTH, 2000);
    wolf->Skill(S::HEALTH)->SetDamage(1500);
    // The one effect that must stay behind when the borrowed body's list is handed over.
    wolf->Effects->WriteEffect(E::TYPE_SHAPESHIFT, 1, 1);
    wolf->Effects->WriteEffect(E::TYPE_POISON, 25, 60);
    wolf->Effects->WriteEffect(E::TYPE_BLESS, 70, 80);
    // From here the unit fights in the wolf's body, while Ptr_OriginalUnit still holds the member
    // to return to.
    u->Ptr_ShapeShift = wolf;

    u->RevertForm();
    EXPECT_EQ(u->Ptr_ShapeShift, member);
    EXPECT_TRUE(u->needsshapeshiftanim);
    EXPECT_EQ(member->Effects->GetEffectStrength(E::TYPE_POISON), 25);
    EXPECT_EQ(member->Effects->GetEffectTime(E::TYPE_BLESS), 80);
    EXPECT_FALSE(member->Effects->HasEffect(E::TYPE_SHAPESHIFT));
    EXPECT_FALSE(member->Effects->HasEffect(E::TYPE_CURSE)) << "the body's list replaces the member's";
    // 1000 less its own 100 damage; the 1500 damage on the wolf goes with the wolf.
    EXPECT_EQ(member->SkillCurrent(S::HEALTH), 900) << "the member keeps its own health";
}

TEST_F(UnitRulesTest, DefendingBonusOnlyForADefendingUnit) {
    auto u = Fighter(1, 1);
    EXPECT_EQ(u->AddDefendingBonus(200), 200);
    u->isdefending = true;
    // A quarter more: 200 + 50.
    EXPECT_EQ(u->AddDefendingBonus(200), 250);
}

}  // namespace
