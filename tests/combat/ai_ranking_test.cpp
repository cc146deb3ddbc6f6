// Ranking a decision's candidates: the one hex-filling cast kept, the fixed rating adjustments,
// the sort's tie order and the pick with its draws.
#include <gmock/gmock.h>

#include "combat/CombatAIClass.h"
#include "combat/CombatFixture.h"
#include "model/SpellInfoClass.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Defs = CombatMoveDefs;

// Feeds hand-made candidate lists to one ranking step at a time and reads back what the step left
// in judge.MoveList, or the index it picked. The helpers set rating, positioning, distance and the
// ally-hit flag directly, so no battle is simulated and each value in a list is exactly the one
// the test wrote. Marking and adjusting change candidates in place and keep their order, so
// results are compared index by index; sorting reorders the list, and picking reads it from the
// front.
class RankingTest : public CombatTest {
protected:
    void SetUp() override {
        Field(8, 8);
        judge.Init(&engine);
        me = Fighter(0, 0, PartyAlignment::enemy);
    }

    // Bonus and skill value are set apart because the marking step compares one candidate's bonus
    // with another's skill value. Overwriting the type gives an item candidate that is otherwise
    // the same as the cast.
    CombatMoveClass Cast(int skill, int x, int y, int bonus, int skillvalue, int type = Defs::TYPE_SKILL) {
        SpellInfoClass c;
        c.spell = std::make_shared<SkillClass>();
        c.spell->Create(static_cast<std::uint8_t>(skill), 0, static_cast<std::int16_t>(skillvalue));
        c.bonus = bonus;
        CombatMoveClass m = judge.Skill(c, x, y);
        m.type = type;
        return m;
    }
    static CombatMoveClass Rated(CombatMoveClass m, int rating, int positioning = 0) {
        m.rating = rating;
        m.positioning = positioning;
        return m;
    }
    // The distance is written by hand and has nothing to do with the two fixed hexes.
    static CombatMoveClass AttackAt(float distance, int rating, bool hitsally = false) {
        CombatMoveClass m = Rated(CombatAIClass::Attack(1, 1, 2, 2), rating);
        m.distancefromtarget = distance;
        m.hitsally = hitsally;
        return m;
    }
    std::vector<int> Ratings() const {
        std::vector<int> out;
        for (const auto& m : judge.MoveList) out.push_back(m.rating);
        return out;
    }
    std::vector<bool> Useless() const {
        std::vector<bool> out;
        for (const auto& m : judge.MoveList) out.push_back(m.useless);
        return out;
    }

    CombatAIClass judge;
    std::shared_ptr<CombatUnitClass> me;
};

TEST_F(RankingTest, OnlyTheStrongestNearestRaiseSummonOrReviveIsKept) {
    judge.MoveList = {Cast(S::SUMMON, 4, 0, 50, 50), Cast(S::FIRE, 1, 0, 90, 90), Cast(S::REANIMATE, 6, 0, 80, 80),
                      Cast(S::REVIVE, 2, 0, 80, 80, Defs::TYPE_ITEM), Cast(S::SUMMON, 7, 0, 80, 80),
                      CombatAIClass::Defend()};
    // Distances count from the hex passed in. The 50 at (4,0) leads until the 80 at (6,0) beats
    // it; the item at (2,0) equals that and is nearer, so it takes over; the last 80 at (7,0) is
    // farther and loses. Fire and defend fill no hex and are never marked.
    judge.MarkUselessFills({0, 0});
    EXPECT_THAT(Useless(), ElementsAre(true, false, true, false, true, false))
        << "a stronger one, then an equal one nearer; an equal one farther is not taken";

    // The bonus is held against the best's skill value, not its bonus.
    judge.MoveList = {Cast(S::SUMMON, 1, 0, 100, 40), Cast(S::SUMMON, 5, 0, 60, 60)};
    // The second cast's 60 beats the first one's skill value of 40, although the first has the
    // larger bonus of 100.
    judge.MarkUselessFills({0, 0});
    EXPECT_THAT(Useless(), ElementsAre(true, false));
}

// The rows fit 110 % for the first summon, then 10 % less for each creature already there, never
// under 50 %: 3 give 70 %, 5 and 8 give 50 %. Fractions are cut towards zero, so a rating of -1 at
// 90 % becomes 0.
TEST_F(RankingTest, SummonsLoseWorthWithEachCreatureAlreadySummoned) {
    struct Case {
        int summoned;
        int rating;
        int after;
    } const cases[] = {{0, 1000, 1100}, {3, 1000, 700}, {5, 1000, 500}, {8, 1000, 500},
                       {0, -1, -1},     {1, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.summoned << " summoned, rating " << c.rating);
        me->summonedunitcount = c.summoned;
        judge.MoveList = {Rated(Cast(S::SUMMON, 1, 1, 100, 100), c.rating),
                          Rated(Cast(S::SUMMON, 1, 1, 100, 100, Defs::TYPE_ITEM), c.rating),
                          Rated(Cast(S::FIRE, 1, 1, 100, 100), c.rating)};
        judge.AdjustRatings(*me);
        EXPECT_THAT(Ratings(), ElementsAre(c.after, c.rating, c.rating)) << "items and other spells keep theirs";
    }
}

// Cleave and pierce stay only as skills: the same cleave from an item drops to -1 like the fire
// spell, which puts it below even a defend's rating of 1.
TEST_F(RankingTest, ARagingUnitKeepsOnlyItsWeaponSkillsAmongCasts) {
    Body(me).Effects->WriteEffect(E::TYPE_BERZERK, 10, 10);
    judge.MoveList = {Rated(CombatAIClass::Move(1, 1), 1000), Rated(CombatAIClass::Defend(), 1),
                      Rated(CombatAIClass::Attack(0, 0, 1, 1), 1200), Rated(Cast(S::CLEAVE, 1, 1, 90, 90), 1300),
                      Rated(Cast(S::PIERCE, 1, 1, 90, 90), 1400), Rated(Cast(S::FIRE, 1, 1, 90, 90), 1500),
                      Rated(Cast(S::CLEAVE, 1, 1, 90, 90, Defs::TYPE_ITEM), 1600)};
    judge.AdjustRatings(*me);
    EXPECT_THAT(Ratings(), ElementsAre(1000, 1, 1200, 1300, 1400, -1, -1));
}

TEST_F(RankingTest, AttacksFromCloserKeepLessOfTheirRatingDownToHalf) {
    judge.MoveList = {AttackAt(4.0f, 1000), AttackAt(3.0f, 1000), AttackAt(1.0f, 1000), AttackAt(2.0f, 999),
                      Rated(CombatAIClass::Move(1, 1), 1000)};
    // Out of 4, a distance of 3 keeps 75 % and a distance of 2 keeps half, 999 becoming 499; a
    // distance of 1 would keep a quarter but is held at half. The move has no part in this.
    judge.AdjustRatings(*me);
    EXPECT_THAT(Ratings(), ElementsAre(1000, 750, 500, 499, 1000));

    judge.MoveList = {Rated(CombatAIClass::Attack(1, 1, 2, 2), 1000)};  // no distance: no factor
    judge.AdjustRatings(*me);
    EXPECT_THAT(Ratings(), ElementsAre(1000));
}

TEST_F(RankingTest, TheSortRanksByRatingThenPositioningAndKeepsTiesInListingOrder) {
    std::vector<CombatMoveClass> list;
    // The x of each hex records the listing place. Multiples of 3 rate 900 and the rest 1000, and
    // odd places have the better positioning, so every group holds several full ties that an
    // unstable sort could swap.
    for (int i = 0; i < 12; ++i) list.push_back(Rated(CombatAIClass::Move(i, 0), i % 3 == 0 ? 900 : 1000, i % 2));
    judge.MoveList = list;
    judge.SortMoves();
    std::vector<int> order;
    for (const auto& m : judge.MoveList) order.push_back(m.hex.x);
    EXPECT_THAT(order, ElementsAreArray({1, 5, 7, 11, 2, 4, 8, 10, 3, 9, 0, 6}));
}

// Only a leading move starts the scan for an attack. Each attack that spares allies costs one draw
// and is taken if the draw is under 76 or its rating equals the move's; if none is taken, the move
// at index 0 stands.
TEST_F(RankingTest, TheFirstCandidateIsTakenUnlessItIsAMoveWithAnAttackFurtherDown) {
    const auto move = Rated(CombatAIClass::Move(1, 1), 1000);
    struct Case {
        const char* name;
        std::vector<CombatMoveClass> list;
        std::vector<int> draws;
        int chosen;
        // The number of draws matters as much as the choice, since each one moves the shared
        // random source on for whatever draws next.
        std::size_t drawsused;
    } const cases[] = {
        {"an attack first", {AttackAt(1, 1100), move}, {1}, 0, 0},
        {"a spell first", {Rated(Cast(S::FIRE, 1, 1, 9, 9), 1100), AttackAt(1, 1000)}, {1}, 0, 0},
        {"a defend first", {Rated(CombatAIClass::Defend(), 1), AttackAt(1, 0)}, {1}, 0, 0},
        {"a move, an attack drawn under 76", {move, Rated(CombatAIClass::Move(2, 2), 900), AttackAt(1, 800)}, {75}, 2, 1},
        {"drawn 76, not equal: the next attack draws again", {move, AttackAt(1, 800), AttackAt(1, 700)}, {76, 10}, 2, 2},
        {"the scan may end without a choice", {move, AttackAt(1, 800), AttackAt(1, 700)}, {76, 100}, 0, 2},
        {"an equal attack whatever the draw", {move, AttackAt(1, 1000)}, {100}, 1, 1},
        {"only ally-hitting attacks: no draw", {move, AttackAt(1, 1000, true), AttackAt(1, 900, true)}, {1}, 0, 0},
        {"ally-hitting attacks are passed without a draw", {move, AttackAt(1, 1000, true), AttackAt(1, 900)}, {50}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        judge.MoveList = c.list;
        // The pinned values are handed out in order, so those still left after the pick tell how
        // many draws it made; they must be counted while pins is alive.
        platform::ScopedPins pins(c.draws);
        EXPECT_EQ(judge.PickFromList(), c.chosen);
        EXPECT_EQ(c.draws.size() - platform::Random::shared().pinsLeft(), c.drawsused);
    }
}

}  // namespace
