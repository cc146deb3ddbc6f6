/*
 * Checks a grid path search on maps that have only a width and a height. InitPathFindingNodes
 * prepares the nodes for one map, FindPath searches between two positions, RetraceSteps turns the
 * result into a chain of cells and counts them, and GetSteps gives the positions to walk in order.
 * The order of the calls matters, because they share the state held in the PathfindClass object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MapFixture.h"
#include "overworld/PathfindClass.h"

namespace {

MapClass Sized(int w, int h) {
    MapClass m;
    m.mapwidth = w;
    m.mapheight = h;
    return m;
}

std::vector<Coords> Stored(const PathfindClass& p) {
    std::vector<Coords> cells;
    for (int i = 0; i < p.numberofsteps; ++i)
        cells.push_back(p.Steps[static_cast<std::size_t>(i)].ToCoords());
    return cells;
}

TEST(TilePathfinder, AStraightRowIsStoredEndFirst) {
    const MapClass m = Sized(30, 30);
    PathfindClass p;
    p.InitPathFindingNodes(m);
    ASSERT_TRUE(p.FindPath(nullptr, DVec2(5.5, 5.5), DVec2(10.2, 5.7), m));
    p.RetraceSteps();
    // The start cell (5, 5) is left out and the goal cell comes first. GetSteps reverses this and
    // uses cell centres, except for the last step, which is the exact goal.
    EXPECT_EQ(Stored(p), (std::vector<Coords>{{10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}}));
    const std::vector<DVec2> steps = p.GetSteps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps.front(), DVec2(6.5, 5.5));
    EXPECT_EQ(steps.back(), DVec2(10.2, 5.7)) << "the goal itself";
}

TEST(TilePathfinder, EdgeCases) {
    const MapClass m = Sized(6, 4);
    PathfindClass p;
    p.InitPathFindingNodes(m);
    struct Refused {
        DVec2 from, to;
    };
    const Refused refused[] = {{{-0.5, 1}, {2, 2}}, {{1, 1}, {2, -0.1}}, {{6.0, 1}, {2, 2}}, {{1, 1}, {2, 4.5}}};
    for (const Refused& r : refused) EXPECT_FALSE(p.FindPath(nullptr, r.from, r.to, m));

    // From a corner cell the neighbours outside the map are skipped.
    ASSERT_TRUE(p.FindPath(nullptr, DVec2(0.5, 0.5), DVec2(5.5, 3.5), m));
    // Five columns and three rows apart: three diagonal steps and two straight ones make 5.
    EXPECT_EQ(p.RetraceSteps(), 5);

    ASSERT_TRUE(p.FindPath(nullptr, DVec2(0.5, 3.5), DVec2(1.25, 2.75), m));
    EXPECT_EQ(p.RetraceSteps(), 1);
    EXPECT_EQ(Stored(p), (std::vector<Coords>{{1, 2}}));
    EXPECT_EQ(p.GetSteps(), (std::vector<DVec2>{{1.25, 2.75}}));

    // Start and goal in one cell: the goal is never a neighbour; the search runs dry.
    platform::Log::Capture log;
    EXPECT_FALSE(p.FindPath(nullptr, DVec2(2.2, 2.2), DVec2(2.8, 2.9), m));
    EXPECT_TRUE(log.contains("Path was never solved"));
    // Even after a failed search GetSteps holds the goal, so the result of FindPath has to be
    // checked first.
    EXPECT_EQ(p.GetSteps(), (std::vector<DVec2>{{2.8, 2.9}}));

    // Nodes made for another map would be read past their end.
    EXPECT_FALSE(p.FindPath(nullptr, DVec2(1, 1), DVec2(7, 7), Sized(9, 9)));
}

TEST(TilePathfinder, AChainLongerThanTheStepsIsGivenUp) {
    const MapClass m = Sized(1100, 1);
    PathfindClass p;
    p.InitPathFindingNodes(m);
    ASSERT_TRUE(p.FindPath(nullptr, DVec2(0.5, 0.5), DVec2(1050.5, 0.5), m));
    platform::Log::Capture log;
    EXPECT_EQ(p.RetraceSteps(), 0);
    EXPECT_TRUE(log.contains("Too many Steps, quitting"));
}

TEST(TilePathfinder, EqualScoresExpandTheCloserNodeFirst) {
    PathfindClass p;
    p.InitPathFindingNodes(Sized(3, 1));
    p.Grid[0] = {20, 10, PathfindClass::NodeState::open, {}};
    p.Grid[1] = {10, 20, PathfindClass::NodeState::open, {}};
    p.Grid[2] = {25, 0, PathfindClass::NodeState::open, {}};
    p.SortOpenNodes();
    ASSERT_EQ(p.open_nodes, 3);
    // Adding the first two numbers of the nodes gives 30, 30 and 25, so cell 2 leads. The tie at
    // 30 goes to cell 0, whose second number is 10 against 20.
    EXPECT_EQ(p.Open[0], Coords(2, 0));
    EXPECT_EQ(p.Open[1], Coords(0, 0));
    EXPECT_EQ(p.Open[2], Coords(1, 0));
}

}  // namespace
