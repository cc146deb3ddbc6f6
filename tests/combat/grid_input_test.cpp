// Presses, drags and releases on the battle grid in each phase that takes them.
#include <gtest/gtest.h>

#include <string>

#include "BattleGridFixture.h"

namespace {

using Btn = platform::PointerButton;

// Checks how taps, drags and scrolls on the battle grid turn into placement, moves, attacks and
// info windows. SetUp puts two allies inside the player's area and a foe outside it, then enters
// the arranging phase; tests of later phases place the units again and call TurnOf for the ally.
// Input goes in as hexes (PressHex, ReleaseHex) or as positions (PointerDown, Drag, PointerUp),
// and results are read from the phase, the units' hexes and the event queue.
class GridInputTest : public BattleGridFixture {
protected:
    void SetUp() override {
        BattleGridFixture::SetUp();
        const auto& area = *combat().Ptr_PlayerArea;
        a = area[0];
        b = area[1];
        c = area[2];
        // Searches the middle column from the last row towards row 0 and keeps the first hex not
        // in the player's area; outside.x turning non-negative ends the loop. With the whole
        // column in the area, outside would stay (-1, -1).
        for (int y = grid().Height - 1; y >= 0 && outside.x < 0; --y) {
            if (!CombatEngine::IsValidHexInList(grid().Width / 2, y, area)) outside = Coords(grid().Width / 2, y);
        }
        Put(ALLY, a);
        Put(OTHER, b);
        Put(FOE, outside);
        combat().SetPhase(CombatEngine::PHASE_PLAYERSETUNITS, -1);
    }
    Coords a, b, c, outside{-1, -1};
};

TEST_F(GridInputTest, ArrangingPicksUpOnlyInsideTheAreaAndDropsSwapsOrSnapsBack) {
    struct Row {
        const char* name;
        bool blockdrop;
        Coords press;
        Coords release;  // (-1, -1): off the grid
        // Where the three units must stand after the release, whether or not one was picked up.
        Coords ally, other, foe;
    };
    const Row rows[] = {
        {"drop on a free hex of the area", false, a, c, c, b, outside},
        {"drop on an ally swaps the two", false, a, b, b, a, outside},
        {"drop outside the area snaps back", false, a, outside, a, b, outside},
        {"release off the grid snaps back", false, a, Coords(-1, -1), a, b, outside},
        {"drop on an obstacle snaps back", true, a, c, a, b, outside},
        {"a unit outside the area is not picked up", false, outside, c, a, b, outside},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Put(ALLY, a);
        Put(OTHER, b);
        Put(FOE, outside);
        // Removes the obstacle an earlier row may have left on c, so that only rows with blockdrop
        // find it blocked.
        grid().ClearObjectsInArea({c});
        if (r.blockdrop) Block(c);
        combat().PressHex(r.press.x, r.press.y, Btn::Left);
        combat().ReleaseHex(r.release.x, r.release.y, Btn::Left);
        EXPECT_TRUE(U(ALLY).hex.SameCell(r.ally)) << U(ALLY).hex.x << "," << U(ALLY).hex.y;
        EXPECT_TRUE(U(OTHER).hex.SameCell(r.other));
        EXPECT_TRUE(U(FOE).hex.SameCell(r.foe));
        // Holds for every row, the refused pick-up included: no unit stays held, and the sprite is
        // back under the units' parent after hanging from the battle object while dragged.
        EXPECT_EQ(combat().pressedunit, -1);
        EXPECT_EQ(U(ALLY).GetUnitGFXClassObject()->parent(), combat().Ptr_Units);
    }
}

TEST_F(GridInputTest, ADraggedUnitFollowsThePointerAboveEverythingAndScrollingIsSuppressed) {
    combat().PointerDown(grid().GetPosForHex(a), Btn::Left);
    ASSERT_EQ(combat().pressedunit, ALLY);
    EXPECT_EQ(U(ALLY).GetUnitGFXClassObject()->parent(), &combat().object());
    const platform::Vector2 gridAt = grid().GetPos();
    // The held unit takes the second pair as its position; the first pair, which would otherwise
    // count as a scroll, has to be ignored.
    combat().Drag({5.0f, 5.0f}, {1.5f, -2.0f});
    EXPECT_FLOAT_EQ(U(ALLY).GetPos().x, 1.5f);
    EXPECT_FLOAT_EQ(U(ALLY).GetPos().y, -2.0f);
    EXPECT_EQ(U(ALLY).Ref_UnitGFX->GetSpriteRend()->sortingOrder, 1000);
    EXPECT_FALSE(combat().Status.Grid_Drag);
    EXPECT_FLOAT_EQ(grid().GetPos().x, gridAt.x);
    combat().PointerUp(grid().GetPosForHex(c), Btn::Left);
    EXPECT_TRUE(U(ALLY).hex.SameCell(c));
}

TEST_F(GridInputTest, AScrollEndingOverAHexNeitherMovesNorAttacks) {
    Put(ALLY, Coords(6, 6));
    Put(FOE, Coords(6, 5));
    TurnOf(ALLY);
    ASSERT_TRUE(combat().IsValidTarget(6, 5));
    const Coords reach = combat().ValidMoves.front();
    // Tries the two ends a plain tap would act on, a reachable hex and the foe's. The drag raises
    // Grid_Drag and the release clears it, so the second pass starts from the same state as the
    // first.
    for (Coords end : {reach, Coords(6, 5)}) {
        combat().PointerDown(grid().GetPosForHex(Coords(6, 6)), Btn::Left);
        combat().Drag({3.0f, 0.0f}, {0.0f, 0.0f});
        EXPECT_TRUE(combat().Status.Grid_Drag);
        combat().PressHex(end.x, end.y, Btn::Left);
        combat().PointerUp(grid().GetPosForHex(end), Btn::Left);
        EXPECT_FALSE(combat().Status.Grid_Drag);
        EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT);
        EXPECT_TRUE(U(ALLY).hex.SameCell(Coords(6, 6)));
        EXPECT_EQ(events().CountEvents(), 0);
    }
}

TEST_F(GridInputTest, AMoveQueuesItsConfirmationAndTheOwnHexIsNoMove) {
    Put(ALLY, Coords(6, 6));
    Put(FOE, Coords(1, 10));
    TurnOf(ALLY);
    Tap(Coords(6, 6));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT) << "the unit's own hex is not a move";
    const Coords to = combat().ValidMoves.front();
    Tap(to);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    // Status.hex holds the hex the move began on, not its target.
    EXPECT_TRUE(combat().Status.hex.SameCell(Coords(6, 6)));
    ASSERT_FALSE(events().Queued().empty());
    // The phase change must be last in the queue, or confirmation would open before the move has
    // played out.
    EXPECT_EQ(events().Queued().back()->type, CombatEventDefs::TYPE_SETPHASE);
    EXPECT_EQ(events().Queued().back()->intvars.at(0), CombatEngine::PHASE_CONFIRMMOVE);
    PlayEvents();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMMOVE);
    EXPECT_TRUE(U(ALLY).hex.SameCell(to));
    // Confirming on its own hex ends the turn there.
    Tap(to);
    EXPECT_NE(combat().Status.Phase, CombatEngine::PHASE_CONFIRMMOVE);
    EXPECT_TRUE(U(ALLY).hex.SameCell(to));
}

TEST_F(GridInputTest, ATargetIsAttackedFromTheMovePhaseAndFromTheConfirmPhase) {
    for (int phase : {CombatEngine::PHASE_MOVEUNIT, CombatEngine::PHASE_CONFIRMMOVE}) {
        SCOPED_TRACE(phase);
        Put(ALLY, Coords(6, 6));
        Put(FOE, Coords(6, 5));
        TurnOf(ALLY);
        combat().SetPhase(phase, -1);
        // Empties the queue after the turn and phase changes, so that a count above zero can come
        // only from the tap.
        events().ClearEvents();
        Tap(Coords(6, 5));
        EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
        EXPECT_GT(events().CountEvents(), 0);
        EXPECT_TRUE(U(ALLY).hex.SameCell(Coords(6, 6)));
    }
}

TEST_F(GridInputTest, TheRightButtonOpensAUnitsWindowOnlyInTheMovePhaseAndAPickInTheInfoPhaseOpensIt) {
    Put(ALLY, Coords(6, 6));
    Put(FOE, Coords(3, 3));
    TurnOf(ALLY);
    combat().PressHex(3, 3, Btn::Right);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_UNITINFORCLICK);
    combat().SetPhase(CombatEngine::PHASE_CONFIRMMOVE, -1);
    combat().PressHex(3, 3, Btn::Right);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMMOVE);
    combat().ReleaseHex(3, 3, Btn::Right);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMMOVE) << "a right release does nothing";

    combat().SetPhase(CombatEngine::PHASE_INFOUNITSELECT, -1);
    Tap(Coords(0, 0));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_INFOUNITSELECT);
    Tap(Coords(3, 3));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_UNITINFOSCREEN);
}

}  // namespace
