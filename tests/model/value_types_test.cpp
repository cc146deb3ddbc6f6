/*
 * Pins down the exact results of the small value types and the UsefulFunctions helpers: cells,
 * positions, rectangles, colours, money, directions and angles. Where a rule has several edges, a
 * table of cases runs through one call, so a new edge is one more row. Two tests reach past plain
 * values: one reads log text through a capture, and the last fixes the draws of the shared random
 * source with scoped pins.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "model/ByteColor.h"
#include "model/Coords.h"
#include "model/CurrencyClass.h"
#include "model/DRect.h"
#include "model/DVec2.h"
#include "model/UsefulFunctions.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using Dir = UnitGFXDirection;

// A -1 in x or y marks a cell as invalid, and a default cell starts that way. The check is not a
// test of sign, since -2 passes. Clear gives the valid cell (0, 0), not the default state.
TEST(CoordsTest, ValidityAndClear) {
    EXPECT_FALSE(Coords().IsValid());
    EXPECT_FALSE(Coords(-1, 7).IsValid());
    EXPECT_FALSE(Coords(4, -1).IsValid());
    EXPECT_TRUE(Coords(-2, 0).IsValid());
    Coords c(5, 6, 3);
    c.Clear();
    EXPECT_EQ(c, Coords(0, 0, 0));
    EXPECT_TRUE(c.IsValid());
    EXPECT_EQ(Coords(2, 3).ToFloatTileCoord(), platform::Vector2(2.5f, 3.5f));
}

TEST(CoordsTest, RemoveDuplicatesKeepsFirstOfEachCell) {
    const Coords a(1, 2, 0), b(3, 4, 0), aRing(1, 2, 5);
    struct Case {
        std::vector<Coords> in, out;
    };
    const Case cases[] = {
        {{a, b, a, a}, {a, b}},
        {{a, a, a, a, a}, {a}},
        {{}, {}},
        {{b, a}, {b, a}},
        {{aRing, b, a}, {aRing, b}},  // r is not compared
    };
    for (const Case& c : cases) {
        std::vector<Coords> list = c.in;
        Coords::RemoveDuplicates(list);
        EXPECT_EQ(list, c.out);
    }
}

// ToCoords cuts toward zero, so -0.5 becomes 0 and 2.9 becomes 2. TrimTilePos rounds to the
// nearest whole number with halves going away from zero, so -2.5 becomes -3 and 1.4 becomes 1.
TEST(DVec2Test, TruncationRoundingAndPrint) {
    EXPECT_EQ(DVec2(-0.5, 2.9).ToCoords(), Coords(0, 2, 0));
    DVec2 v(-0.5, 2.5);
    v.TrimTilePos();
    EXPECT_EQ(v, DVec2(-1.0, 3.0));
    DVec2 w(-2.5, 1.4);
    w.TrimTilePos();
    EXPECT_EQ(w, DVec2(-3.0, 1.0));

    platform::Log::Capture log;
    DVec2(2.5, 3.0).Debug_Print("pos");
    Coords(4, -1).Debug_Print("cell");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "pos x 2.5 y 3");
    EXPECT_EQ(log.lines()[1], "cell x 4 y -1");
}

TEST(DRectTest, TrimmedTileCoordsCoverWholeCells) {
    DRect r;
    EXPECT_EQ(r.center_Coords, Coords(-1, -1, 0));
    // The edges are centre minus and plus 2.0, rounded: 8.3 and 3.8 give (8, 4), 12.3 and 7.8 give
    // (12, 8). The centre cell is cut instead, so 5.8 stays in row 5.
    r.MakeTrimmedTileCoords(DVec2(10.3, 5.8), 2.0);
    EXPECT_EQ(r.center_Coords, Coords(10, 5, 0));
    EXPECT_EQ(r.bottom_left_DVec2, DVec2(8.0, 4.0));
    EXPECT_EQ(r.top_right_DVec2, DVec2(12.0, 8.0));
    EXPECT_EQ(r.bottom_left_Coords, Coords(8, 4, 0));
    // The last covered cell is one less than the upper edge: an edge at 12 means columns 8 to 11.
    EXPECT_EQ(r.top_right_Coords, Coords(11, 7, 0));
}

TEST(ByteColorTest, Conversions) {
    EXPECT_EQ(ByteColor(), ByteColor(255, 255, 255, 255));
    // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(ByteColor(platform::Color(0.5f, -1.0f, 2.0f, 0.0f)), ByteColor(128, 0, 255, 0));
    EXPECT_EQ(ByteColor(platform::Color32(1, 2, 3, 4)), ByteColor(1, 2, 3, 4));
    EXPECT_EQ(ByteColor(10, 20, 30, 40).ToColor32(), platform::Color32(10, 20, 30, 40));
    const platform::Color f = ByteColor(255, 0, 51, 255).ToColor();
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.g, 0.0f);
    EXPECT_FLOAT_EQ(f.b, 0.2f);
}

// The bonus is one percent for each full 50 of wealth: 1000 / 50 = 20 percent turns 100 into 120
// and -100 into -120. The sum is then held between 0 and max.
TEST(CurrencyTest, GiveWithBonusAndLimits) {
    struct Case {
        int amount, max, v, wealth, expected;
    };
    const Case cases[] = {
        {300, 1000000, -500, 0, 0},          // paying more than there is leaves 0
        {0, 1000000, 100, 49, 100},          // below 50 wealth: no bonus
        {0, 1000000, 100, 50, 101},
        {0, 1000000, 100, 10000, 300},
        {0, 1000000, 100, 1000, 120},
        {1000, 1000000, -100, 1000, 880},    // a bonus makes a loss larger too
        {999000, 1000000, 5000, 0, 1000000}, // what passes max is lost
        // Sums that leave 32 bits still end at the cap.
        {0, 1000000, 2000000000, 10000, 1000000},
        {999999, 1000000, INT_MAX, 0, 1000000},
        {500, 1000000, INT_MIN, 10000, 0},
    };
    for (const Case& c : cases) {
        CurrencyClass gold;
        gold.amount = c.amount;
        gold.max = c.max;
        gold.Give(c.v, c.wealth);
        EXPECT_EQ(gold.Count(), c.expected) << c.amount << " + " << c.v << " at wealth " << c.wealth;
    }
}

// Angles run counterclockwise from right at 0 in steps of 45. Center, invalid and values outside
// the enum fall back to angle 0 and opposite center.
TEST(DirectionTest, AngleAndOppositeOfEachDirection) {
    struct Case {
        Dir d;
        float angle;
        Dir opposite;
    };
    const Case cases[] = {
        {Dir::up, 90, Dir::down},        {Dir::upright, 45, Dir::downleft}, {Dir::right, 0, Dir::left},
        {Dir::downright, 315, Dir::upleft}, {Dir::down, 270, Dir::up},     {Dir::downleft, 225, Dir::upright},
        {Dir::left, 180, Dir::right},    {Dir::upleft, 135, Dir::downright}, {Dir::center, 0, Dir::center},
        {Dir::invalid, 0, Dir::center},  {static_cast<Dir>(42), 0, Dir::center},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UsefulFunctions::GetAngleFromDirection(c.d), c.angle) << static_cast<int>(c.d);
        EXPECT_EQ(UsefulFunctions::GetOppositeDirection(c.d), c.opposite) << static_cast<int>(c.d);
    }
}

// Each direction owns the 45 degrees centred on it, and a shared border belongs to the lower
// sector: 22.5 is still right, 22.6 is upright. Right also takes what lies above 337.5 up to 360.
// Angles outside 0..360 and NaN give center.
TEST(DirectionTest, DirectionFromAngleBySector) {
    struct Case {
        float angle;
        Dir d;
    };
    const Case cases[] = {
        {0.0f, Dir::right},      {22.5f, Dir::right},     {22.6f, Dir::upright}, {67.5f, Dir::upright},
        {90.0f, Dir::up},        {112.6f, Dir::upleft},   {180.0f, Dir::left},   {202.6f, Dir::downleft},
        {270.0f, Dir::down},     {337.5f, Dir::downright}, {337.6f, Dir::right}, {360.0f, Dir::right},
        {-1.0f, Dir::center},    {361.0f, Dir::center},
        {std::numeric_limits<float>::quiet_NaN(), Dir::center},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsefulFunctions::GetDirectionFromAngle(c.angle), c.d) << c.angle;
}

TEST(AngleTest, AnglesFromVectorsAndPoints) {
    struct Case {
        platform::Vector2 p;
        float angle;
    };
    const Case cases[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 90}, {{1, 1}, 45}, {{1, -1}, 315},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UsefulFunctions::GetAngleFromVector(c.p), c.angle, 1e-3f) << c.p.x << "," << c.p.y;

    // The angle points from the second point to the first's offset reversed: atan2(0 - 1, 1 - 1)
    // is -90 degrees. AngleInDegree lifts negatives by 360 to 270, while AngleInRadians keeps the
    // sign. The z of 5 plays no part.
    const platform::Vector3 o(1, 1, 5);
    EXPECT_NEAR(UsefulFunctions::AngleInDegree(o, {1, 0, 0}), 270.0f, 1e-3f);
    EXPECT_NEAR(UsefulFunctions::AngleInDegree(o, {0, 1, 0}), 180.0f, 1e-3f);
    EXPECT_NEAR(UsefulFunctions::AngleInRadians(o, {1, 0, 0}), -1.5707964f, 1e-5f);

    const platform::Vector2 p = UsefulFunctions::PlotPointFromAngle({1, 2}, 90.0f, 3.0f);
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 5.0f, 1e-5f);
}

// ToMiniStat divides by ten and cuts toward zero, so -15 gives -1. CleanFloat keeps the decimals
// its second argument allows: 2.38 * 10 = 23.8 is cut to 23 and gives 2.3.
TEST(UsefulFunctionsTest, DisplayScaleAndCleanFloat) {
    EXPECT_EQ(UsefulFunctions::ToMiniStat(7777), 777);
    EXPECT_EQ(UsefulFunctions::ToMiniStat(-15), -1);
    EXPECT_EQ(UsefulFunctions::ToMiniStat(9), 0);
    EXPECT_FLOAT_EQ(UsefulFunctions::CleanFloat(2.38f, 10), 2.3f);
    EXPECT_FLOAT_EQ(UsefulFunctions::CleanFloat(-2.38f, 100), -2.38f);
    EXPECT_FLOAT_EQ(UsefulFunctions::CleanFloat(1e30f, 10), 1e30f);  // no integer overflow
}

TEST(UsefulFunctionsTest, ShuffleAndEnumDrawFromTheSharedSource) {
    // The source outlives a single test, so pins still waiting there would be drawn before the
    // random values.
    platform::Random::shared().clearPins();
    {
        // Lists of zero or one element have nothing to swap; the pin of 7 must still be there
        // afterwards.
        platform::ScopedPins pins({7});
        std::vector<int> none;
        std::vector<int> one{5};
        UsefulFunctions::ShuffleList(none);
        UsefulFunctions::ShuffleList(one);
        EXPECT_EQ(one, std::vector<int>{5});
        EXPECT_EQ(platform::Random::shared().pinsLeft(), 1u);  // nothing drawn
    }
    {
        // From the end: k = 0 swaps [0] and [2], then k = 0 swaps [0] and [1].
        platform::ScopedPins pins({0, 0});
        // The list goes from {1, 2, 3} to {3, 2, 1} and then to {2, 3, 1}.
        std::vector<int> list{1, 2, 3};
        UsefulFunctions::ShuffleList(list);
        EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    }
    {
        enum class Kind { a, b, c, d };
        // The 9 is beyond the four values and must land on the last one, d. Wrapping it would give
        // 9 % 4 = 1, which is b.
        platform::ScopedPins pins({3, 0, 9});
        EXPECT_EQ(UsefulFunctions::GetRandomEnumValue<Kind>(4), Kind::d);
        EXPECT_EQ(UsefulFunctions::GetRandomEnumValue<Kind>(4), Kind::a);
        EXPECT_EQ(UsefulFunctions::GetRandomEnumValue<Kind>(4), Kind::d);  // kept within the values
    }
}

}  // namespace
