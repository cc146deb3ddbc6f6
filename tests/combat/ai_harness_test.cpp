// Whole battles of the AI against itself on the booted scene, one per seed: each must end with a
// result before the turn cap, with no fallen unit taking a turn, no unit in two lists or two
// units on one hex, and every decision leaving the field as it found it.
#include <gtest/gtest.h>

#include "AIHarness.h"
#include "combat/CombatEngine.h"

namespace {

class AIBattle : public ::testing::TestWithParam<int> {};

TEST_P(AIBattle, EndsWithAResultAndKeepsTheFieldSound) {
    AIHarness harness(static_cast<std::uint32_t>(GetParam()));
    const AIHarness::Result r = harness.Run();
    for (const std::string& f : r.faults) ADD_FAILURE() << f;
    EXPECT_TRUE(r.ended) << "after " << r.turns << " turns";
    EXPECT_NE(r.result, CombatEngine::BATTLERESULT_UNDECIDED);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AIBattle, ::testing::Range(1, HF_AI_HARNESS_SEEDS + 1));

// Seeds chosen once so that, between them, every kind of action the harness exists for is
// chosen and carried out at least once.
TEST(AIBattleSeeds, SummonsShapeChangesGunsAndAreaSpellsAllOccur) {
    constexpr int kSeeds[] = {2, 8, 11, 36, 63, 75};
    AIHarness::Seen all;
    for (int seed : kSeeds) {
        AIHarness harness(static_cast<std::uint32_t>(seed));
        const AIHarness::Seen s = harness.Run().seen;
        all.summons += s.summons;
        all.shapechanges += s.shapechanges;
        all.guns += s.guns;
        all.areaspells += s.areaspells;
    }
    EXPECT_GT(all.summons, 0);
    EXPECT_GT(all.shapechanges, 0);
    EXPECT_GT(all.guns, 0);
    EXPECT_GT(all.areaspells, 0);
}

}  // namespace
