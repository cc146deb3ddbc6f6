// Whole exchanges and gun shots on small fields: order of blows, kills, reverting bodies, guns'
// hex patterns and the script's health bars.
#include <gmock/gmock.h>

#include "combat/CombatFixture.h"

namespace {

using testing::ElementsAre;
using D = CombatEventDefs;
using Action = UnitGFXClass::Action;

// Plays whole weapon exchanges through AttackWithWeapon and checks them twice over: by the events
// left in the combat queue and by the health left on the bodies. This fixture sets two fighters on
// neighbouring hexes for hand weapons, while GunTest below places a lone shooter and lets each
// test add its targets. Random draws are pinned before the call, in the order the exchange takes
// them, so a change in the number or order of draws shifts every later outcome. The queue keeps
// growing between attacks, so tests that shoot twice clear it in between.
class ExchangeTest : public CombatTest {
protected:
    void SetUp() override {
        Field(7, 7);
        attacker = Fighter(3, 2, PartyAlignment::ally);
        defender = Fighter(3, 3);
    }
    // The counter chance is narrowed to one byte, so pass values from 0 to 255. Changing the
    // damage of 40 or the accuracy of 80 moves the expected healths and bars in the tests below.
    static ItemClass& Sword(UnitClass& u, Hand hand, int counter = 40) {
        auto& s = Wield(u, hand, T::Sword, AT::Sword, true);
        s.damage = 40;
        s.accuracy = 80;
        s.counter = static_cast<std::uint8_t>(counter);
        return s;
    }
    int Health(const std::shared_ptr<CombatUnitClass>& u) const { return Body(u).SkillCurrent(S::HEALTH); }

    // Who swung, in script order.
    std::vector<std::shared_ptr<CombatUnitClass>> Swingers() const {
        // Only the two attack animations count as a swing; any other animation in the script is
        // skipped. The first unit of the event is the one taken as the striker.
        std::vector<std::shared_ptr<CombatUnitClass>> out;
        for (const auto& e : Queue())
            if (e->type == D::TYPE_SETUNITANIMATION && !e->units.empty() &&
                (e->action == Action::attack_punch || e->action == Action::attack_pistol))
                out.push_back(e->units[0]);
        return out;
    }
    // Collects the bar values in script order. They are percentages of full health: 950 left of
    // 1000 shows as 95.
    std::vector<int> FakeBars() const {
        std::vector<int> out;
        for (const auto& e : Queue())
            if (e->type == D::TYPE_REFRESHUNITBARSFAKE) out.push_back(e->intvars.at(0));
        return out;
    }
    std::vector<Coords> ShotHexes() const {
        std::vector<Coords> out;
        int flashes = 0;
        for (const auto& e : Queue())
            if (e->type == D::TYPE_FLASHHEXES && ++flashes == 3)
                for (const auto& h : e->hexes) out.push_back(h.Get());
        return out;
    }

    std::shared_ptr<CombatUnitClass> attacker, defender;
};

TEST_F(ExchangeTest, RightCounterLeftCounterInThatOrder) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(attacker), Hand::left);
    Sword(Body(defender), Hand::right);
    // Each blow draws hit, critical, counter.
    platform::ScopedPins pins({1, 100, 1, 1, 100, 100, 1, 100, 1, 1, 100, 100});
    // The twelve pins make four blows of three draws. The right blow hits (1), is not critical
    // (100) and opens a counter (1); the counter hits and its last draw of 100 opens nothing
    // further. The left blow and its counter repeat this.
    EXPECT_FALSE(attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units));
    EXPECT_THAT(Swingers(), ElementsAre(attacker, defender, attacker, defender));
    auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "COUNTER! 40%@0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "COUNTER 40%@0"), texts.end());
    // A sword of 40 against no defence deals 50 a blow.
    EXPECT_EQ(Health(defender), 1000 - 100);
    // Two counters at 50 each, from the one sword the defender holds.
    EXPECT_EQ(Health(attacker), 1000 - 100);
}

TEST_F(ExchangeTest, EachBarStartsFromTheHealthBeforeItsOwnBlow) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(attacker), Hand::left);
    // The third draw of each blow is 100, which keeps counters out, so the queue holds the bars of
    // the attacker's two blows alone.
    platform::ScopedPins pins({1, 100, 100, 1, 100, 100});
    attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units);
    EXPECT_THAT(FakeBars(), ElementsAre(95, 90)) << "the second bar must not jump back up";
}

TEST_F(ExchangeTest, ARightHandKillEndsTheExchange) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(attacker), Hand::left);
    Sword(Body(defender), Hand::right);
    // Leaves 20 health of 1000, less than the 50 a sword blow deals, so the first blow kills.
    Body(defender).Skill(S::HEALTH)->SetDamage(980);
    // The draws after the kill are favourable on purpose: a counter or a left blow that still took
    // place would hit and show up among the swingers.
    platform::ScopedPins pins({1, 100, 1, 1, 100, 1});
    attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units);
    EXPECT_THAT(Swingers(), ElementsAre(attacker));
    EXPECT_EQ(Health(attacker), 1000);
    EXPECT_FALSE(Body(defender).IsFlagOn(UnitClass::FLAG_IS_ALIVE));
}

TEST_F(ExchangeTest, AFallenBorrowedBodyRevertsAndTheMemberTakesTheNextBlow) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(attacker), Hand::left);
    // Kept from before the shape change, so the test can later tell whether the unit is back in
    // this very body.
    auto member = defender->Ptr_OriginalUnit;
    auto wolf = std::make_shared<UnitClass>(testunits::MakeUnit());
    testunits::Give(*wolf, S::HEALTH, 1000);
    // The borrowed body has 30 health left, so the first blow of 50 fells it.
    wolf->Skill(S::HEALTH)->SetDamage(970);
    wolf->Effects->WriteEffect(E::TYPE_SHAPESHIFT, 1, 1);
    defender->Ptr_ShapeShift = wolf;
    platform::ScopedPins pins({1, 100, 100, 1, 100, 100});
    attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units);
    // A unit in its own shape points at its original body here, not at null.
    EXPECT_EQ(defender->Ptr_ShapeShift, member);
    // Only the left blow reaches the member. The 20 points by which the first blow exceeded the
    // wolf's 30 are not carried over, so 950 remain.
    EXPECT_EQ(member->SkillCurrent(S::HEALTH), 1000 - 50);
    EXPECT_THAT(Swingers(), ElementsAre(attacker, attacker));
    EXPECT_EQ(FakeBars().back(), 95) << "the member's bar, not the fallen body's remainder";
    // Felling a borrowed body is not a kill and earns nothing.
    EXPECT_EQ(attacker->bonusexperience, 0);
}

TEST_F(ExchangeTest, TwoPistolsStrikeTwiceAndAreNeverCountered) {
    for (Hand h : {Hand::right, Hand::left}) {
        auto& p = Wield(Body(attacker), h, T::Pistol, AT::Pistol, false);
        p.damage = 40;
        p.accuracy = 80;
    }
    // With a counter of 99 and a third draw of 1, a counter would surely open if the exchange
    // asked for one.
    Sword(Body(defender), Hand::right, 99);
    // Gives the shooter a strong poison skill, so the last check proves that pistol hits do not
    // pass it on.
    testunits::Give(Body(attacker), S::POISON, 400);
    platform::ScopedPins pins({1, 100, 1, 1, 100, 1});
    attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units);
    EXPECT_THAT(Swingers(), ElementsAre(attacker, attacker));
    EXPECT_EQ(Health(attacker), 1000);
    EXPECT_FALSE(Body(defender).Effects->HasEffect(E::TYPE_POISON));
}

TEST_F(ExchangeTest, TheStrikerTrainsItsWeaponAndTheStruckItsDefencesReflexesOnlyWhereACounterWasOpen) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(defender), Hand::right);
    for (const auto& u : {attacker, defender}) {
        Eager(Body(u), S::HEALTH, 1000);
        for (int s : {S::STRENGTH, S::REFLEXES, S::AIM, S::LUCK, S::DEFENSE}) Eager(Body(u), s);
    }
    std::vector<int> rolls{1, 100, 1, 1, 100, 100};
    // The first six values decide the two blows and stay in front; the list is padded to 60 so
    // that the draws that follow have a fixed value too.
    rolls.resize(60, 9999);
    platform::ScopedPins pins(rolls);
    attacker->AttackWithWeapon(false, attacker->hex, defender->hex, engine.Units);
    std::vector<std::string> ups;
    // Raised skills are told apart by the hex their text floats over. "striker" means the fighter
    // who began the exchange, even while it is being hit by the counter.
    for (const auto& e : Queue())
        if (e->type == D::TYPE_FLOATHEXTEXT && e->strings.at(0).ends_with(" UP!"))
            ups.push_back((e->hexes.at(0).Get().SameCell(attacker->hex) ? "striker " : "struck ") + e->strings[0]);
    // The order follows the two blows: striker's weapon skills, struck one's defences, then the
    // same for the counter with roles swapped. The list ends without REFLEXES for the striker,
    // because no counter was open against the counter blow.
    EXPECT_THAT(ups, ElementsAre("striker AIM UP!", "striker STRENGTH UP!", "striker LUCK UP!", "struck HEALTH UP!",
                                 "struck DEFENSE UP!", "struck REFLEXES UP!", "struck AIM UP!",
                                 "struck STRENGTH UP!", "struck LUCK UP!", "striker HEALTH UP!",
                                 "striker DEFENSE UP!"));
}

TEST_F(ExchangeTest, ASimulatedExchangeLeavesTheRandomSourceAlone) {
    Sword(Body(attacker), Hand::right);
    Sword(Body(defender), Hand::right);
    platform::Random::shared().seed(77);
    int fresh = platform::Random::shared().range(0, 1000000);
    // Seeding again rewinds the source, so the next draw equals fresh unless something has drawn
    // in between.
    platform::Random::shared().seed(77);
    {
        // The pins live in an inner block because they must be gone before the final draw, which
        // would otherwise take a pin. All three must still be there after the exchange.
        platform::ScopedPins pins({5, 5, 5});
        attacker->AttackWithWeapon(true, attacker->hex, defender->hex, engine.Units);
        EXPECT_EQ(platform::Random::shared().pinsLeft(), 3u);
    }
    EXPECT_EQ(platform::Random::shared().range(0, 1000000), fresh);
    EXPECT_TRUE(Queue().empty());
    // Sword against sword: the counter is scaled by its chance.
    EXPECT_EQ(Health(defender), 1000 - 40);
    // The simulation does change the bodies, though it draws nothing and queues nothing. It deals
    // expected damage: 50 at an accuracy of 80 percent gives the 40 checked above.
    EXPECT_LT(Health(attacker), 1000);
}

// A single shooter at the top of column 3. The targets stand further down the same column, so a
// row number is also the distance from the shooter.
class GunTest : public CombatTest {
protected:
    void SetUp() override {
        Field(7, 7);
        shooter = Fighter(3, 0, PartyAlignment::ally);
    }
    void Gun(T type, AT attack, int range = 6) { Wield(Body(shooter), Hand::right, type, attack, false, range).damage = 30; }
    // Aims at a hex, not at a unit. The result is true when the shot strikes an ally, as the tests
    // with an ally in the line or blast show.
    bool Shoot(Coords target) { return shooter->AttackWithWeapon(false, shooter->hex, target, engine.Units); }
    std::vector<Coords> ShotHexes() const {
        int flashes = 0;
        for (const auto& e : Queue())
            if (e->type == CombatEventDefs::TYPE_FLASHHEXES && ++flashes == 3) {
                std::vector<Coords> out;
                for (const auto& h : e->hexes) out.push_back(h.Get());
                return out;
            }
        return {};
    }
    std::shared_ptr<CombatUnitClass> shooter;
};

TEST_F(GunTest, ArtilleryStrikesTheAimedUnitTwiceAndEveryUnitAround) {
    Gun(T::Artillery, AT::Artillery);
    Fighter(3, 4);
    EXPECT_FALSE(Shoot({3, 4}));
    // A hex listed twice is struck twice.
    EXPECT_THAT(ShotHexes(), ElementsAre(Coords(3, 4), Coords(3, 4)));
    engine.CombatEventHandler->ClearEvents();

    Fighter(3, 5);
    Fighter(3, 3, PartyAlignment::ally);
    EXPECT_TRUE(Shoot({3, 4})) << "an ally in the blast";
    auto hexes = ShotHexes();
    EXPECT_EQ(std::count(hexes.begin(), hexes.end(), Coords(3, 4)), 2);
    EXPECT_EQ(std::count(hexes.begin(), hexes.end(), Coords(3, 5)), 1);
    EXPECT_EQ(std::count(hexes.begin(), hexes.end(), Coords(3, 3)), 1);
}

TEST_F(GunTest, ArtilleryNeverHitsTheShooter) {
    Gun(T::Artillery, AT::Artillery);
    Fighter(3, 1);
    Shoot({3, 1});
    // The shooter stands next to the target and so inside the blast, yet its own hex (3, 0) is
    // missing from the list.
    EXPECT_THAT(ShotHexes(), ElementsAre(Coords(3, 1), Coords(3, 1)));
}

TEST_F(GunTest, AShotgunRayStopsAtTheFirstUnitAndPassesObstacles) {
    Gun(T::Shotgun, AT::Shotgun);
    Fighter(3, 4);
    Block(3, 1);
    Shoot({3, 4});
    auto hexes = ShotHexes();
    ASSERT_FALSE(hexes.empty());
    EXPECT_EQ(hexes.front(), Coords(3, 4)) << "over the obstacle";
    engine.CombatEventHandler->ClearEvents();

    Fighter(3, 2);
    Shoot({3, 4});
    hexes = ShotHexes();
    EXPECT_EQ(hexes.front(), Coords(3, 2)) << "the unit in front takes the shot";
    // The aimed unit is now behind another one and is not struck at all.
    EXPECT_EQ(std::count(hexes.begin(), hexes.end(), Coords(3, 4)), 0);
    EXPECT_EQ(std::count(hexes.begin(), hexes.end(), Coords(3, 2)), 1) << "duplicates removed";
}

TEST_F(GunTest, ARifleBulletPassesThroughUnitsAndOverObstaclesToItsRange) {
    Gun(T::Rifle, AT::Rifle, 5);
    Fighter(3, 2);
    Block(3, 3);
    Fighter(3, 4);
    Fighter(3, 5);
    Fighter(3, 6);  // beyond range 5 + 1 hexes from the shooter's
    EXPECT_FALSE(Shoot({3, 4}));
    // The hexes come in flight order. The obstacle's hex (3, 3) is crossed but not listed, and the
    // unit six hexes away is out of reach.
    EXPECT_THAT(ShotHexes(), ElementsAre(Coords(3, 2), Coords(3, 4), Coords(3, 5)));
    engine.CombatEventHandler->ClearEvents();
    Fighter(3, 1, PartyAlignment::ally);
    // The ally stands in front of the aimed hex and is struck on the way.
    EXPECT_TRUE(Shoot({3, 4}));
}

TEST_F(GunTest, AShotStrikesWithoutCounters) {
    Gun(T::Rifle, AT::Rifle);
    auto target = Fighter(3, 1);
    Wield(Body(target), Hand::right, T::Sword, AT::Sword, true).counter = 99;
    // The third draw would open a counter if a rifle shot allowed one.
    platform::ScopedPins pins({1, 100, 1});
    Shoot({3, 1});
    EXPECT_LT(Body(target).SkillCurrent(S::HEALTH), 1000);
    EXPECT_EQ(Body(shooter).SkillCurrent(S::HEALTH), 1000);
}

}  // namespace
