/*
 * Checks the shared random generator: the bounds of its ranges, repeatable draws, shuffling, enum
 * choice and pins that fix the results of coming draws. The tests share one generator, so the
 * fixture seeds it before each test and clears its pins afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/Random.h"

using namespace platform;

namespace {

// The values count up from 0, so a draw from 0 to 2 names a suit.
enum class Suit { Spade, Heart, Club };

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::shared().seed(12345); }
    // A pin left over from a failed test would otherwise steer the draws of the next.
    void TearDown() override { Random::shared().clearPins(); }
};

}  // namespace

TEST_F(RandomTest, IntegerRangeExcludesItsUpperBound) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int roll = Random::shared().range(1, 101);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 100);
        seen.insert(roll);
    }
    // With 5000 draws, the chance of missing a given value is about 1e-22, and the fixed seed
    // makes each run the same.
    EXPECT_EQ(seen.size(), 100u);  // every percent value comes up, 101 never
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::shared().range(4, 5), 4);
    EXPECT_EQ(Random::shared().range(7, 7), 7);  // empty range: the lower bound
    EXPECT_EQ(Random::shared().range(7, 3), 7);
    // The width of this range does not fit in an int, so computing it in int would overflow.
    int wide = Random::shared().range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST_F(RandomTest, SameSeedSameDraws) {
    std::vector<int> first, second;
    Random::shared().seed(99);
    for (int i = 0; i < 20; ++i) first.push_back(Random::shared().range(0, 1000));
    Random::shared().seed(99);
    for (int i = 0; i < 20; ++i) second.push_back(Random::shared().range(0, 1000));
    EXPECT_EQ(first, second);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothBounds) {
    for (int i = 0; i < 2000; ++i) {
        float f = Random::shared().rangeFloat(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    EXPECT_EQ(Random::shared().rangeFloat(2.0f, 2.0f), 2.0f);
}

TEST_F(RandomTest, ShuffleAndEnumValuesFollowPinnedDraws) {
    std::vector<int> list{1, 2, 3, 4, 5};
    Random::shared().shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
    {
        // Fisher-Yates from the back: each pin picks the slot swapped with the last unfixed one.
        ScopedPins pins({0, 0, 0, 0});
        std::vector<char> l{'a', 'b', 'c', 'd', 'e'};
        Random::shared().shuffle(l);
        // Slot 0 is swapped with slots 4, 3, 2 and 1 in turn: ebcda, dbcea, cbdea, bcdea. Five
        // elements need four draws.
        EXPECT_EQ(l, (std::vector<char>{'b', 'c', 'd', 'e', 'a'}));
    }
    {
        ScopedPins pins({2, 7, -3});  // out-of-range pins are clamped into the range
        EXPECT_EQ(Random::shared().enumValue<Suit>(3), Suit::Club);
        EXPECT_EQ(Random::shared().range(1, 101), 7);
        // Pins are used in order, one per draw. The -3 lies below the range, so it gives the lower
        // bound 1.
        EXPECT_EQ(Random::shared().range(1, 101), 1);
        EXPECT_EQ(Random::shared().pinsLeft(), 0u);
    }
    // The pins are used up and out of scope, so these draws are random again.
    for (int i = 0; i < 100; ++i) {
        Suit s = Random::shared().enumValue<Suit>(3);
        ASSERT_TRUE(s == Suit::Spade || s == Suit::Heart || s == Suit::Club);
    }
}
