// The wandering mind of map parties, with a pinned random source: which goals it picks near and
// far from the player, its cooldowns, its steps and when it gives up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "overworld/MapFixture.h"
#include "overworld/PartyCollisionGridClass.h"
#include "platform/Random.h"

namespace {

using Goal = PartyAIClass::GoalClass;
using GT = Goal::GoalType;

// A room of open ground (gid 2) walled by gid 3, cells y up; a pillar of wall in the middle row
// at x 5 boxes in the cell (6, 1) with the wall round it.
//   y=4  # # # # # # # #
//   y=3  # . . . . # . #
//   y=2  # . . . . # # #
//   y=1  # . . . . # . #      (6, 1) and (6, 3): pockets
//   y=0  # # # # # # # #
const char* kRoom = R"({"tilesets": [{"firstgid": 1, "source": "LakeTiles.json"}],
  "layers": [{"name": "Tile_Layer", "width": 8, "height": 5, "data": [
    3,3,3,3,3,3,3,3,
    3,2,2,2,2,3,2,3,
    3,2,2,2,2,3,3,3,
    3,2,2,2,2,3,2,3,
    3,3,3,3,3,3,3,3]}]})";

struct Wander : ::testing::Test {
    MapWorld world;
    MapClass& room = world.Map(4);
    std::shared_ptr<PartyClass> party = PartyOf(2, true);
    PartyClass& player = *world.engine->SaveData->PlayerParty;

    Wander() {
        world.engine->SaveData->currentmap = 4;
        EXPECT_TRUE(world.Read(room, kRoom));
        party->AI.type = PartyAIClass::AIType::wander;
        party->who = PartyClass::PartyType::npc;
        room.AddPartyToMap(party);
        player.who = PartyClass::PartyType::player;
        Place(player, 1, 3);
        Place(*party, 3, 2);
    }
    ~Wander() override { platform::Random::shared().clearPins(); }

    void Place(PartyClass& p, int x, int y) {
        p.mappos = DVec2(x + 0.5, y + 0.5);
        world.engine->PartyCollisionGrid->InitGrid(room);
    }
    // One frame; the goal picked in it when the pick draws index.
    void Frame(float time, int index = 0) {
        platform::ScopedPins pins({index});
        party->UpdateAI(time, room);
    }
    // Frames of time until the party's goal type changes; -1 when it has not after limit frames.
    int FramesUntilNot(GT type, float time, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Frame(time);
            if (party->AI.goal.type != type) return n;
        }
        return -1;
    }
};

}  // namespace

TEST_F(Wander, TheGoalsOnOfferNearAndFarFromThePlayer) {
    // Index 0 is always a wait of one second. Beside the player three more waits come before
    // the moves; far from it the moves follow at once. The moves run x outer, y inner, over
    // the free neighbours.
    struct Case {
        const char* what;
        int playerX, playerY;
        int index;
        GT type;
        double x, y;  // move goal
    };
    const Case cases[] = {
        {"beside: first a wait", 2, 2, 0, GT::wait, 0, 0},
        {"beside: the fourth wait", 2, 2, 3, GT::wait, 0, 0},
        {"beside: then the first move", 2, 2, 4, GT::move, 2.5, 1.5},
        {"far: the first move at once", 1, 1 + 20, 1, GT::move, 2.5, 1.5},
        {"far: the last move", 1, 21, 8, GT::move, 4.5, 3.5},
        {"beside: the last move", 2, 2, 11, GT::move, 4.5, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        party->AI.goal = Goal();
        player.mappos = DVec2(c.playerX + 0.5, c.playerY + 0.5);
        Frame(5.0f, c.index);  // past any cooldown left by the case before
        EXPECT_EQ(party->AI.goal.type, c.type);
        if (c.type == GT::wait) {
            EXPECT_FLOAT_EQ(party->AI.goal.timer, 1.0f);
        }
        if (c.type == GT::move) {
            EXPECT_DOUBLE_EQ(party->AI.goal.pos.x, c.x);
            EXPECT_DOUBLE_EQ(party->AI.goal.pos.y, c.y);
        }
    }
}

TEST_F(Wander, OnlyWaitsWhenBoxedIn) {
    Place(*party, 6, 1);
    for (const int index : {0, 1, 99}) {
        party->AI.goal = Goal();
        Frame(5.0f, index);
        EXPECT_EQ(party->AI.goal.type, GT::wait) << index;
    }
}

TEST_F(Wander, CooldownsBetweenGoalsForFriendsAndEnemies) {
    // The seconds from the end of a wait until the next pick.
    struct Case {
        const char* what;
        PartyAlignment side;
        int playerY;
        float cooldown;
    };
    for (const Case c : {Case{"a friend beside the player", PartyAlignment::friend_, 2, 2.0f},
                         Case{"a friend far from the player", PartyAlignment::friend_, 40, 0.0f},
                         Case{"an enemy beside the player", PartyAlignment::enemy, 2, 1.0f},
                         Case{"an enemy far from the player", PartyAlignment::enemy, 40, 1.0f}}) {
        SCOPED_TRACE(c.what);
        party->alignment = c.side;
        party->AI.goal = Goal();
        player.mappos = DVec2(2.5, c.playerY + 0.5);
        Frame(5.0f, 0);  // a wait is picked, past any cooldown left
        ASSERT_EQ(party->AI.goal.type, GT::wait);
        Frame(1.0f);  // and waited out
        ASSERT_EQ(party->AI.goal.type, GT::none);
        if (c.cooldown > 0.0f) {
            Frame(c.cooldown - 0.05f);
            EXPECT_EQ(party->AI.goal.type, GT::none) << "picked before the cooldown ran out";
        }
        Frame(0.1f);
        EXPECT_EQ(party->AI.goal.type, GT::wait) << "no pick once the cooldown ran out";
    }
}

TEST_F(Wander, StepsTowardItsGoalAndSnapsToIt) {
    party->AI.goal = Goal(GT::move);
    party->AI.goal.pos = DVec2(4.5, 2.5);
    Frame(0.05f);
    EXPECT_DOUBLE_EQ(party->mappos.x, 3.5) << "no step before a tenth of a second";
    Frame(0.05f);
    EXPECT_NEAR(party->mappos.x, 3.55, 1e-9);
    EXPECT_DOUBLE_EQ(party->mappos.y, 2.5);

    const int frames = FramesUntilNot(GT::move, 0.1f);
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 21);
    EXPECT_DOUBLE_EQ(party->mappos.x, 4.5);
    EXPECT_DOUBLE_EQ(party->mappos.y, 2.5);
}

TEST_F(Wander, GivesUpWhenBlockedOrAfterThreeSecondsOfSteps) {
    party->AI.goal = Goal(GT::move);
    party->AI.goal.pos = DVec2(3.5, 6.5);  // beyond the wall above
    Place(*party, 3, 3);
    EXPECT_EQ(FramesUntilNot(GT::move, 0.1f), 1) << "a step into the wall";

    // A goal too far for three seconds of steps: the room is 4 cells wide.
    Place(*party, 1, 2);
    party->AI.goal = Goal(GT::move);
    party->AI.goal.pos = DVec2(40.5, 2.5);
    const int frames = FramesUntilNot(GT::move, 0.1f);
    EXPECT_GE(frames, 29) << "gave up too early";
    EXPECT_LE(frames, 31);
    EXPECT_LT(party->mappos.x, 4.0) << "it was still walking, not blocked";
}

TEST_F(Wander, PartiesWithoutAMindStayPut) {
    party->AI.type = PartyAIClass::AIType::none;
    party->AI.goal = Goal(GT::move);
    party->AI.goal.pos = DVec2(4.5, 2.5);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_DOUBLE_EQ(party->mappos.x, 3.5);
}
