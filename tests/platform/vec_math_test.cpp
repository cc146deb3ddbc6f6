/*
 * Checks the vector helpers that move a point towards a target, by a fixed step or by damped
 * smoothing, and the tolerant comparison of vectors. The smoothing keeps its state in a velocity
 * the caller owns and passes again each frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/VecMath.h"

using namespace platform;

TEST(VecMath, MoveTowardsNeverOvershoots) {
    struct Case {
        Vector2 from, to;
        float step;
        Vector2 expected;
    };
    // The 3-4-5 triangle gives a distance of 5, so a step of 2.5 lands halfway, at (1.5, 2), and
    // steps of 5 and 100 both stop on the target. Equal points must not lead to a division by zero
    // distance.
    for (Case c : {Case{{0, 0}, {10, 0}, 3, {3, 0}}, Case{{0, 0}, {3, 4}, 2.5f, {1.5f, 2}},
                   Case{{0, 0}, {3, 4}, 5, {3, 4}}, Case{{0, 0}, {3, 4}, 100, {3, 4}},
                   Case{{1, 1}, {1, 1}, 1, {1, 1}}, Case{{2, 0}, {4, 0}, 0, {2, 0}}}) {
        Vector2 got = moveTowards(c.from, c.to, c.step);
        EXPECT_TRUE(approximatelyEqual(got, c.expected)) << got.x << "," << got.y;
    }
    Vector3 p = moveTowards(Vector3(0, 0, 0), Vector3(0, 0, 2), 0.5f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
}

TEST(VecMath, SmoothDampApproachesWithoutPassingAndCarriesVelocity) {
    Vector2 pos{0, 0}, vel{0, 0};
    const Vector2 target{10, 0};
    float last = 0;
    for (int frame = 0; frame < 300; ++frame) {  // 5 seconds at 60 fps, smoothing time 0.5
        pos = smoothDamp(pos, target, vel, 0.5f, 1.0f / 60.0f);
        ASSERT_LE(pos.x, target.x) << frame;
        ASSERT_GE(pos.x, last) << frame;
        last = pos.x;
        // Frame 29 is the thirtieth step, so 30/60 = 0.5 seconds have passed and x should be near
        // 5.94.
        if (frame == 29) {  // after one smoothing time: about 1 - 3 e^-2 of the way
            EXPECT_NEAR(pos.x, 10.0f * (1.0f - 3.0f * std::exp(-2.0f)), 0.1f);
        }
    }
    EXPECT_NEAR(pos.x, 10.0f, 1e-3f);
    // The carried velocity matters: a moving start runs ahead of a resting one.
    Vector2 restVel{0, 0}, movingVel{5, 0};
    Vector2 rest = smoothDamp(Vector2{0, 0}, target, restVel, 0.5f, 0.1f);
    Vector2 moving = smoothDamp(Vector2{0, 0}, target, movingVel, 0.5f, 0.1f);
    EXPECT_GT(moving.x, rest.x);
    // The velocity is written back: it began at zero and now points towards the target.
    EXPECT_GT(restVel.x, 0.0f);
    // A zero frame time moves nothing.
    Vector2 v{1, 1};
    EXPECT_EQ(smoothDamp(Vector2{2, 2}, target, v, 0.5f, 0.0f), Vector2(2, 2));
}

TEST(VecMath, ApproximateEquality) {
    EXPECT_TRUE(approximatelyEqual(Vector2{1, 1}, Vector2{1.000001f, 1}));
    EXPECT_FALSE(approximatelyEqual(Vector2{1, 1}, Vector2{1.001f, 1}));
    // The difference on z is 5e-6 and still counts as equal, even next to zero, where a purely
    // relative tolerance would fail.
    EXPECT_TRUE(approximatelyEqual(Vector3{0, 0, 0}, Vector3{0, 0, 5e-6f}));
}
