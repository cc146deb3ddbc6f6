/*
 * Checks that sortList accepts a comparison answering with a signed int or with a bool, and that a
 * comparison contradicting itself still leaves the vector holding the same elements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Sort.h"

using namespace platform;

TEST(Sort, SortsByIntOrBoolComparisons) {
    std::vector<int> v{5, 3, 9, 1, 3, 7, 0};
    sortList(v, [](int a, int b) { return a - b; });
    EXPECT_EQ(v, (std::vector<int>{0, 1, 3, 3, 5, 7, 9}));
    sortList(v, [](int a, int b) { return a > b; });
    EXPECT_EQ(v, (std::vector<int>{9, 7, 5, 3, 3, 1, 0}));
    std::vector<int> none;
    sortList(none, [](int a, int b) { return a < b; });
    EXPECT_TRUE(none.empty());
}

TEST(Sort, InconsistentComparisonKeepsTheElements) {
    std::vector<int> v;
    // 37 and 101 share no factor, so the values run through 0 to 100 before repeating, and 500 of
    // them hold many duplicates.
    for (int i = 0; i < 500; ++i) v.push_back((i * 37) % 101);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    int calls = 0;
    // Answers that contradict each other: "less" in both directions, by turns.
    sortList(v, [&calls](int, int) { return (++calls % 3) == 0; });
    // The order sortList left is unspecified here, so both sides are sorted and only their
    // contents compared.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, sorted);
}
