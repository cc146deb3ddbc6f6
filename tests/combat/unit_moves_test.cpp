// Walking to a hex and defending, simulated and real.
#include <gmock/gmock.h>

#include "combat/CombatFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using D = CombatEventDefs;

// Runs MoveToHex and Defend in both modes, where the first argument chooses simulation. The
// results are read from the unit's fields and from the kinds of events queued on the engine. A
// simulated move sets the hex at once and queues nothing, while a real one queues the walk and
// leaves the hex to be changed as the events play.
class UnitMovesTest : public CombatTest {
protected:
    void SetUp() override {
        Field(5, 5);
        unit = Fighter(0, 0, PartyAlignment::ally);
        // Gives the unit mobility enough for the two-hex walk that the tests ask for.
        testunits::Give(Body(unit), S::MOBILITY, 500);
    }
    std::shared_ptr<CombatUnitClass> unit;
};

TEST_F(UnitMovesTest, SimulatedMoveChangesOnlyTheHex) {
    unit->MoveToHex(true, {0, 2}, 1.0f, engine);
    EXPECT_TRUE(unit->hex.SameCell({0, 2}));
    EXPECT_THAT(Kinds(), IsEmpty());
}

TEST_F(UnitMovesTest, RealMoveQueuesTheWalkAndLeavesTheHexToIt) {
    unit->MoveToHex(false, {0, 2}, 1.0f, engine);
    EXPECT_TRUE(unit->hex.SameCell({0, 0})) << "the walk's steps stand the unit on its hexes";
    // The walk from (0, 0) to (0, 2) takes two steps, each a move followed by an animation event,
    // at indexes 3 to 6. The events before them put the display away and those after bring it
    // back, as the flags at 1 and 9 show.
    EXPECT_THAT(Kinds(), ElementsAre(D::TYPE_SETHEXLENSEVISIBILITY, D::TYPE_SETUNITDETAILSVISIBILITY,
                                     D::TYPE_HIGHLIGHTVALIDTARGETS, D::TYPE_MOVEUNITTOHEX, D::TYPE_SETUNITANIMATION,
                                     D::TYPE_MOVEUNITTOHEX, D::TYPE_SETUNITANIMATION, D::TYPE_CENTERVIEWONPOS,
                                     D::TYPE_STOPALLFLASHINGHEXES, D::TYPE_HIGHLIGHTVALIDTARGETS,
                                     D::TYPE_SETUNITDETAILSVISIBILITY, D::TYPE_WARPHEXLENSE));
    const auto& q = Queue();
    EXPECT_FALSE(q[1]->truefalse);
    EXPECT_TRUE(q[9]->truefalse);
    EXPECT_EQ(q[4]->units.at(0), unit);
    // Steps carry hex coordinates, whereas the view event at index 7 carries a position on the
    // grid.
    EXPECT_EQ(q[5]->positions.at(0), (platform::Vector2{0.0f, 2.0f})) << "the last step ends on the goal";
    EXPECT_EQ(q[7]->positions.at(0), grid->GetPosForHex({0, 2}));
    EXPECT_EQ(q[11]->intvars.at(0), grid->GetDrawOrderForHex({0, 2}));
}

TEST_F(UnitMovesTest, AnUnreachableHexQueuesNothingInEitherMode) {
    for (auto [x, y] : {std::pair{0, 3}, {1, 3}, {1, 4}}) Block(x, y);  // (0, 4) walled in
    // The simulated call goes first; since it must leave the unit at (0, 0), the real call starts
    // from the same place.
    unit->MoveToHex(true, {0, 4}, 1.0f, engine);
    unit->MoveToHex(false, {0, 4}, 1.0f, engine);
    EXPECT_TRUE(unit->hex.SameCell({0, 0}));
    EXPECT_THAT(Kinds(), IsEmpty());
}

// A simulated defence changes nothing at all, not even the stance.
TEST_F(UnitMovesTest, DefendingShowsItsAnimationAndSetsTheStanceOnlyInARealTurn) {
    unit->Defend(true, 1.0f, engine);
    EXPECT_FALSE(unit->isdefending);
    EXPECT_THAT(Kinds(), IsEmpty());

    unit->Defend(false, 1.0f, engine);
    EXPECT_TRUE(unit->isdefending);
    EXPECT_THAT(Kinds(), ElementsAre(D::TYPE_SETHEXLENSEVISIBILITY, D::TYPE_STOPALLFLASHINGHEXES,
                                     D::TYPE_HIGHLIGHTVALIDTARGETS, D::TYPE_CENTERVIEWONPOS, D::TYPE_HEXANIMATION, 0));
    const auto& anim = *Queue()[4];
    EXPECT_EQ(anim.intvars.at(0), 9);
    EXPECT_FLOAT_EQ(anim.time, 0.5f);
    EXPECT_EQ(anim.hexes.at(0).Unit(), unit) << "the animation plays where the unit stands";
    // The closing event of kind 0 is timed and lasts 0.5, as long as the animation queued before
    // it.
    EXPECT_TRUE(Queue()[5]->timed);
    EXPECT_FLOAT_EQ(Queue()[5]->time, 0.5f);
}

}  // namespace
