/*
 * Checks which hexes a range fill finds, how straight hex lines are traced and continued, and how
 * sampled lines and distances are measured. The helpers turn a fill's list into shapes that are
 * easy to compare: a map from cell to ring, or the plain sequence of columns. A separate
 * breadth-first search over AdjHexes supplies the true step counts that the fill's rings are held
 * against. Obstacles and units stay on a built grid until they are taken away, so the blocking
 * cases reset it between rows.
 */
#include <map>
#include <set>
#include <utility>

#include "GridFixture.h"

using platform::Vector2;

namespace {

using Cell = std::pair<int, int>;

// True step counts from a hex, by breadth-first search over the neighbour lists.
std::map<Cell, int> Steps(CombatGridClass& g, Coords from) {
    // The map doubles as the visited set. The search goes out one whole layer at a time, so the
    // first count stored for a cell is its shortest. The start is entered with 0 so that it is not
    // reached again from a neighbour.
    std::map<Cell, int> steps{{{from.x, from.y}, 0}};
    std::vector<Coords> frontier{from};
    while (!frontier.empty()) {
        std::vector<Coords> next;
        for (const Coords& c : frontier) {
            for (const Coords& n : g.HexAt(c.x, c.y).AdjHexes) {
                if (!n.IsValid() || steps.count({n.x, n.y})) continue;
                steps[{n.x, n.y}] = steps[{c.x, c.y}] + 1;
                next.push_back(n);
            }
        }
        frontier = std::move(next);
    }
    return steps;
}

// A cell that occurs twice collapses into one entry with its last ring, so comparing maps alone
// would miss duplicates; the range test compares the list's size as well.
std::map<Cell, int> Rings(const std::vector<Coords>& list) {
    std::map<Cell, int> rings;
    for (const Coords& c : list) rings[{c.x, c.y}] = c.r;
    return rings;
}

std::vector<Coords> Fill(CombatGridClass& g, Coords c, int range, bool objectblock = true, bool allyblock = false,
                         bool enemyblock = false, bool ignorecenter = false) {
    return g.FindHexesForRange(c.x, c.y, range, false, objectblock, PartyAlignment::ally, allyblock, enemyblock, ignorecenter);
}

std::vector<int> Columns(const std::vector<Coords>& list) {
    std::vector<int> xs;
    for (const Coords& c : list) xs.push_back(c.x);
    return xs;
}

}  // namespace

TEST_F(GridTest, RangeInHundredthsReachesThatManyRingsLessOne) {
    Build(7, 7);
    const Coords centre(3, 3);
    auto steps = Steps(*grid, centre);
    struct Row {
        int range, rings;
    };
    // The rings come to range / 100 in whole numbers, less one: 250 gives 2 - 1 = 1, and 150 gives
    // 1 - 1 = 0, which leaves just the centre.
    for (Row r : {Row{300, 2}, Row{250, 1}, Row{150, 0}, Row{200, 1}}) {
        SCOPED_TRACE(r.range);
        auto list = Fill(*grid, centre, r.range);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), Coords(3, 3, 0));
        std::map<Cell, int> expected;
        for (auto [cell, n] : steps)
            if (n <= r.rings) expected[cell] = n;
        EXPECT_EQ(Rings(list), expected);
        EXPECT_EQ(list.size(), expected.size());  // each hex once
    }
    auto without = Fill(*grid, centre, 250, true, false, false, true);
    EXPECT_EQ(without.size(), 6u);
    EXPECT_EQ(Rings(without).count(Cell(3, 3)), 0u);
}

// The scan reaches (5, 6) first from (5, 5), a two-step hex that spreads earlier in the same
// pass, so it keeps ring 3 although it is two steps from the centre.
TEST_F(GridTest, AHexKeepsTheRingOfWhateverReachedItFirstInTheScan) {
    Build(9, 12);
    auto list = Fill(*grid, {3, 5}, 400);
    auto rings = Rings(list);
    auto steps = Steps(*grid, {3, 5});
    EXPECT_EQ(steps[Cell(5, 6)], 2);
    EXPECT_EQ(steps[Cell(1, 4)], 2);
    EXPECT_EQ(rings[Cell(5, 6)], 3);
    EXPECT_EQ(rings[Cell(1, 4)], 3);
    for (auto [cell, n] : steps) {
        if (n > 3) continue;
        ASSERT_TRUE(rings.count(cell)) << cell.first << "," << cell.second;
        // A ring counts the steps of some real path, so it can exceed the shortest count but not
        // fall below it.
        EXPECT_GE(rings[cell], n);
    }
    EXPECT_EQ(Fill(*grid, {3, 5}, 400), list);  // the same every time
}

// A 5 x 1 grid is a corridor: what blocks (2, 0) decides whether (3, 0) and (4, 0) are found.
TEST_F(GridTest, ObstaclesAndUnitsBlockOrArePassedByTheFlags) {
    Build(5, 1);
    // 600 allows five rings while the far end is four steps away, so in the rows below a missing
    // column comes from blocking and not from range.
    EXPECT_EQ(Columns(Fill(*grid, {0, 0}, 600)), (std::vector<int>{0, 1, 2, 3, 4}));
    struct Row {
        const char* what;
        bool obstacle;
        PartyAlignment unit;
        bool objectblock, allyblock, enemyblock;
        std::vector<int> found;
    };
    const PartyAlignment none = PartyAlignment::none;
    // An obstacle or a blocking enemy stops the spread, so the columns behind it are lost too. An
    // ally under allyblock is different: its own hex is dropped from the result, yet the fill goes
    // on through it, giving {0, 1, 3, 4}.
    const Row rows[] = {
        {"obstacle, objectblock", true, none, true, false, false, {0, 1}},
        {"obstacle ignored", true, none, false, false, false, {0, 1, 2, 3, 4}},
        {"enemy, enemyblock", false, PartyAlignment::enemy, true, false, true, {0, 1}},
        {"enemy without enemyblock", false, PartyAlignment::enemy, true, false, false, {0, 1, 2, 3, 4}},
        {"friend is another side", false, PartyAlignment::friend_, true, false, true, {0, 1}},
        {"ally passed with enemyblock", false, PartyAlignment::ally, true, false, true, {0, 1, 2, 3, 4}},
        {"ally passed but left out", false, PartyAlignment::ally, true, true, true, {0, 1, 3, 4}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share one grid, so the unit and the obstacle of the row before are taken away
        // first; otherwise an earlier blocker would decide a later row.
        engine.Units.clear();
        grid->HexAt(2, 0).RemoveObject();
        if (r.obstacle) Block(2, 0);
        if (r.unit != none) Stand(2, 0, r.unit);
        EXPECT_EQ(Columns(Fill(*grid, {0, 0}, 600, r.objectblock, r.allyblock, r.enemyblock)), r.found);
    }
    engine.Units.clear();
    grid->HexAt(2, 0).RemoveObject();
    Stand(0, 0, PartyAlignment::ally);
    EXPECT_EQ(Columns(Fill(*grid, {0, 0}, 600, true, true, false)), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(GridTest, HexLinesStepTowardTheirEndAndStopAtTheEdge) {
    Build(5, 5);
    EXPECT_EQ(grid->GetHexLine({2, 0}, {2, 4}), (std::vector<Coords>{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    // From an odd column of the top row the upper-right step leaves the grid at once.
    EXPECT_EQ(grid->GetHexLine({1, 4}, {3, 4}), (std::vector<Coords>{{1, 4}}));
    EXPECT_TRUE(grid->GetHexLine({-1, -1}, {3, 3}).empty());
    auto diagonal = grid->GetHexLine({0, 0}, {4, 2});
    EXPECT_EQ(diagonal.back(), Coords(4, 2));
    for (std::size_t i = 1; i < diagonal.size(); ++i) {
        const auto& adj = grid->HexAt(diagonal[i - 1].x, diagonal[i - 1].y).AdjHexes;
        EXPECT_NE(std::find(adj.begin(), adj.end(), diagonal[i]), adj.end()) << i;
    }
}

TEST_F(GridTest, ContinuedLinesRepeatTheirStepsUpToTheCountOrTheEdge) {
    Build(6, 8);
    const std::vector<Coords> up = {{2, 0}, {2, 1}, {2, 2}};
    struct Row {
        std::vector<Coords> line;
        int total;
        std::vector<Coords> result;
    };
    // The total counts the hexes of the finished line, those passed in included. A total of 2
    // therefore cuts a three-hex line short, while 20 stops at (2, 7), the last row of a grid 8
    // high.
    const Row rows[] = {
        {up, 6, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        {up, 2, {{2, 0}, {2, 1}}},
        {up, 20, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
        // Alternating steps keep alternating: upper right from even columns, lower right from odd.
        {{{0, 0}, {1, 0}, {2, 0}}, 5, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        // No step to repeat: the line comes back as it is instead of looping for ever.
        {{{3, 3}}, 4, {{3, 3}}},
        {{}, 3, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(grid->ContinueHexLine(r.line, r.total), r.result) << r.total;
}

TEST_F(GridTest, SampledLinesAndDistances) {
    auto points = CombatGridClass::GetVectorLine({0, 0}, {1, 0}, 0.2f);
    // Samples from 0 in steps of 0.2 up to about 1.0 make six, and the exact end point follows as
    // the seventh, so the line ends on (1, 0) free of rounding.
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(points[i].x, 0.2f * static_cast<float>(i), 1e-4f);
    EXPECT_EQ(points.back(), Vector2(1, 0));
    EXPECT_EQ(CombatGridClass::GetVectorLine({0, 0}, {1, 0}, 5.0f), (std::vector<Vector2>{{0, 0}, {1, 0}}));
    // A step of 0 or less samples nothing in between rather than dividing by it.
    EXPECT_EQ(CombatGridClass::GetVectorLine({0, 0}, {1, 1}, 0.0f), (std::vector<Vector2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(CombatGridClass::GetVectorLine({0, 0}, {1, 1}, -1.0f).size(), 2u);

    Build(4, 4);
    EXPECT_FLOAT_EQ(grid->FindDistanceBetween2Hexes({2, 2}, {2, 2}), 0.0f);
    // This is a measured distance and not a step count: both pairs are neighbours, yet one is 1.2
    // apart and the other 0.9996. Swapping the two ends must not change it.
    EXPECT_NEAR(grid->FindDistanceBetween2Hexes({0, 0}, {0, 1}), 1.2f, 1e-5f);
    EXPECT_NEAR(grid->FindDistanceBetween2Hexes({0, 0}, {1, 0}), 0.9996f, 1e-4f);
    EXPECT_NEAR(grid->FindDistanceBetween2Hexes({1, 0}, {0, 0}), 0.9996f, 1e-4f);

    const std::vector<Coords> list = {{3, 3}, {1, 2}, {2, 1}};
    EXPECT_EQ(CombatGridClass::GetClosestHexInList({1, 1}, list), Coords(1, 2));  // tie: the first
    std::vector<Coords> swapped = list;
    CombatGridClass::Swap(swapped, 0, 2);
    EXPECT_EQ(swapped, (std::vector<Coords>{{2, 1}, {1, 2}, {3, 3}}));
}
