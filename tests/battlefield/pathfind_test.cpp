// Paths on small battle grids: the goal's own cases, blocking by obstacles, moves and units,
// the order of ties, the step cap, and the walk a path turns into.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "battlefield/CombPathfindClass.h"
#include "combat/CombatEventSystem.h"

namespace {

// Runs searches through the engine, which reads its own grid, units and valid moves. Finder has to
// come first in a test, because it gives the engine its grid and sizes the search nodes to match.
class PathfindTest : public GridTest {
protected:
    CombPathfindClass& Finder(int w, int h) {
        engine.Grid = &Build(w, h);
        engine.Pathfind->InitPathFindingNodes(w, h);
        return *engine.Pathfind;
    }
    // Returns the number of steps, or -1 when there is no path. The three flags make units block,
    // limit the search to the engine's valid moves, and allow a goal that is itself blocked.
    int Find(Coords from, Coords to, bool unitblock = false, bool usevalidmoves = false, bool stopnext = false) {
        return engine.Pathfind->FindPath(from.x, from.y, to.x, to.y, unitblock, usevalidmoves, stopnext, engine);
    }
    std::vector<Coords> Path() { return engine.Pathfind->AddPathToCoordList(); }
};

TEST_F(PathfindTest, StepsFromTheStartToTheGoalInWalkingOrder) {
    CombPathfindClass& f = Finder(6, 6);
    EXPECT_EQ(Find({2, 2}, {2, 3}), 1);
    // The start is not part of the path, so a single step is the goal itself.
    EXPECT_EQ(f.Steps[0].x, 2);
    EXPECT_EQ(f.Steps[0].y, 3);

    ASSERT_EQ(Find({2, 0}, {2, 4}), 4);
    EXPECT_EQ(Path(), (std::vector<Coords>{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
}

TEST_F(PathfindTest, OwnHexIsNoPathUnlessStoppingNextToIt) {
    CombPathfindClass& f = Finder(5, 5);
    EXPECT_EQ(Find({2, 2}, {2, 2}), -1);
    // Zero steps means already there, which is different from the -1 for no path.
    EXPECT_EQ(Find({2, 2}, {2, 2}, false, false, true), 0);
    EXPECT_EQ(f.numberofsteps, 0);
}

TEST_F(PathfindTest, BlockedGoalsAreReachedOnlyWhenStoppingNextToThem) {
    enum class Blocker { obstacle, notavalidmove, unit };
    struct Case {
        const char* name;
        Blocker blocker;
        bool unitblock, usevalidmoves;
    };
    const Case cases[] = {
        {"obstacle on the goal", Blocker::obstacle, false, false},
        {"goal outside the valid moves", Blocker::notavalidmove, false, true},
        {"unit on the goal", Blocker::unit, true, false},
    };
    Finder(5, 6);
    for (const Case& c : cases) {
        // The grid is shared by all cases, so the obstacle, moves and units of the case before are
        // removed first.
        grid->HexAt(2, 4).RemoveObject();
        engine.ValidMoves.clear();
        engine.Units.clear();
        switch (c.blocker) {
            case Blocker::obstacle: Block(2, 4); break;
            case Blocker::notavalidmove:
                // Rows 0 to 3 cover the whole way up the column and leave out only the goal in row
                // 4.
                for (int y = 0; y < 4; ++y) engine.ValidMoves.emplace_back(2, y);
                break;
            case Blocker::unit: Stand(2, 4, PartyAlignment::enemy); break;
        }
        EXPECT_EQ(Find({2, 1}, {2, 4}, c.unitblock, c.usevalidmoves), -1) << c.name;
        EXPECT_EQ(Find({2, 1}, {2, 4}, c.unitblock, c.usevalidmoves, true), 3) << c.name;
        // The goal stays the last entry even with stopnext: the path is not shortened, so whoever
        // walks it has to leave that entry out to stop beside it.
        EXPECT_EQ(Path().back(), Coords(2, 4)) << c.name;
    }
}

TEST_F(PathfindTest, UnitsBlockOnlyWithUnitblockAndWallsForceADetour) {
    Finder(5, 6);
    Stand(2, 2, PartyAlignment::ally);
    EXPECT_EQ(Find({2, 1}, {2, 3}), 2);
    EXPECT_EQ(Path().front(), Coords(2, 2));
    // Going round costs one step more, for example (1, 1), (1, 2), (2, 3).
    EXPECT_EQ(Find({2, 1}, {2, 3}, true), 3);
    for (const Coords& c : Path()) EXPECT_NE(c, Coords(2, 2));
}

TEST_F(PathfindTest, WalledOffGoalRunsTheOpenListEmptyAndKeepsTheLastPath) {
    CombPathfindClass& f = Finder(6, 6);
    ASSERT_EQ(Find({0, 0}, {0, 2}), 2);
    const std::vector<Coords> before = Path();
    // A ring of obstacles around (4, 4).
    for (const Coords& n : grid->HexAt(4, 4).AdjHexes) Block(n.x, n.y);
    EXPECT_EQ(Find({0, 0}, {4, 4}), -1);
    EXPECT_EQ(f.open_nodes, 0);
    // A failed search leaves the earlier steps in place, so the return value has to be checked
    // before the path is read.
    EXPECT_EQ(Path(), before);
}

TEST_F(PathfindTest, EqualTiesGoToTheLowerRowThenColumnEveryTime) {
    CombPathfindClass& f = Finder(5, 4);
    // From an even column two columns over: through (1, 1) or (1, 0), equally long and equally near.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Find({0, 1}, {2, 1}), 2);
        // Nodes are stored row by row, x + y * width with a width of 5. Equal H values confirm a
        // real tie, without which the order would not be tested.
        ASSERT_EQ(f.Grid[1 + 0 * 5].H, f.Grid[1 + 1 * 5].H);
        EXPECT_EQ(Path(), (std::vector<Coords>{{1, 0}, {2, 1}}));
    }
}

TEST_F(PathfindTest, PathsOverAThousandStepsComeBackEmpty) {
    CombPathfindClass& f = Finder(1002, 1);
    EXPECT_EQ(Find({0, 0}, {1000, 0}), 1000);
    // One step over the limit gives 0, not the -1 of a blocked goal, so a caller has to treat both
    // as nothing to walk.
    EXPECT_EQ(Find({0, 0}, {1001, 0}), 0);
    EXPECT_EQ(f.numberofsteps, 0);
    CombatEventSystem queue;
    // With no steps nothing is queued, so the null unit does no harm here.
    f.AddPathToEvents(nullptr, queue, 1.0f);
    EXPECT_EQ(queue.CountEvents(), 0);
}

TEST_F(PathfindTest, WalkQueuesAStepAndAnIdlePosePerHexAndDrawFlashesThePath) {
    CombPathfindClass& f = Finder(6, 6);
    auto u = Stand(3, 0, PartyAlignment::ally);
    ASSERT_EQ(Find({3, 0}, {3, 3}), 3);
    CombatEventSystem queue;
    f.AddPathToEvents(u, queue, 1.5f);
    const auto& events = queue.Queued();
    ASSERT_EQ(events.size(), 6u);
    // Events come in pairs, the walk at 2 * i and its idle pose at 2 * i + 1. The walk goes to row
    // i + 1 because the start hex gets no event.
    for (int i = 0; i < 3; ++i) {
        const CombatEventClass& walk = *events[static_cast<std::size_t>(2 * i)];
        const CombatEventClass& idle = *events[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_EQ(walk.type, CombatEventDefs::TYPE_MOVEUNITTOHEX);
        EXPECT_EQ(walk.positions.at(0), platform::Vector2(3.0f, static_cast<float>(i + 1)));
        EXPECT_FLOAT_EQ(walk.time, 12.0f);
        EXPECT_EQ(walk.units.at(0), u);
        EXPECT_EQ(idle.type, CombatEventDefs::TYPE_SETUNITANIMATION);
        EXPECT_EQ(idle.action, UnitGFXClass::Action::idle);
        EXPECT_EQ(idle.direction, UnitGFXClass::Direction::invalid);
    }

    // A flash away from the path, to show that DrawPath clears the old ones before it marks its
    // own hexes.
    grid->SetHexToFlash(0, 5, CombatGridClass::FLASH_TARGET);
    f.DrawPath(*grid);
    EXPECT_EQ(grid->HexAt(0, 5).flash, 0);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(grid->HexAt(3, y).flash, CombatGridClass::FLASH_SETUP) << y;
    EXPECT_EQ(grid->HexAt(3, 0).flash, 0);
}

}  // namespace
