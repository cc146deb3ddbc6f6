// The control pad: the push it reports for a held pointer, its fades over fixed frames, the lock
// until release, and a knob that stays inside the ring.
#include <gtest/gtest.h>

#include <cmath>

#include "overworld/MapEngine.h"
#include "platform/Camera.h"
#include "platform/HitArea.h"
#include "platform/SpriteRenderer.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/ControlPadClass.h"

namespace {

using platform::Vector2;
using platform::Vector3;

constexpr float kFrame = 0.05f;

class ControlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.backend.setFrameTime(kFrame);
        game.Frames(1);  // start-up
        // The map mode shows the pad, with no button under it.
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    }
    ControlPadClass& pad() { return *GameEngine::Ptr_MapEngine->ControlPad_script; }
    platform::Object& padObject() { return pad().object(); }
    float hitRadius() { return padObject().get<platform::CircleHitArea>()->radius; }
    // The screen point of a world offset from the pad's centre.
    Vector2 Screen(Vector2 offset) {
        const Vector3 c = padObject().worldPosition();
        const Vector3 p = platform::Camera::main().worldToScreen(Vector3(c.x + offset.x, c.y + offset.y, 0.0f));
        return Vector2(p.x, p.y);
    }
    void Press(Vector2 offset) {
        game.backend.mouseDown(Screen(offset));
        game.Frames(1);
    }
    void MoveTo(Vector2 offset) {
        game.backend.mouseMove(Screen(offset));
        game.Frames(1);
    }
    void Release() {
        game.backend.mouseUp(Screen(Vector2(0.0f, 0.0f)));
        game.Frames(1);
    }
    float Alpha() { return pad().Ptr_Controller->color.a; }

    HeadlessGame game;
};

TEST_F(ControlPadTest, PushFollowsThePointerUpToHalfTheRadius) {
    const float r = hitRadius();
    struct Row {
        Vector2 offset;  // in hit radii
        Vector2 direction;
        float angle;
    };
    const float d = 0.5f / std::sqrt(2.0f);
    for (const Row& row : {
             Row{{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f},
             Row{{0.25f, 0.0f}, {0.25f, 0.0f}, 0.0f},
             Row{{0.0f, -0.5f}, {0.0f, -0.5f}, 270.0f},
             Row{{-2.0f, 0.0f}, {-0.5f, 0.0f}, 180.0f},  // twice the radius: the same as half of it
             Row{{0.7f, 0.7f}, {d, d}, 45.0f},
         }) {
        Press(Vector2(0.0f, 0.0f));
        MoveTo(Vector2(row.offset.x * r, row.offset.y * r));
        EXPECT_TRUE(pad().controllerPushed);
        EXPECT_NEAR(pad().Direction.x, row.direction.x, 0.01f) << row.offset.x << "," << row.offset.y;
        EXPECT_NEAR(pad().Direction.y, row.direction.y, 0.01f) << row.offset.x << "," << row.offset.y;
        EXPECT_NEAR(pad().angle, row.angle, 1.0f) << row.offset.x << "," << row.offset.y;
        Release();
        EXPECT_EQ(pad().Direction.x, 0.0f);
        EXPECT_EQ(pad().Direction.y, 0.0f);
        EXPECT_FALSE(pad().controllerPushed);
    }
}

TEST_F(ControlPadTest, FadesInOnTheFirstPushAndOutAfterARelease) {
    // Pressed in the frame's events, so the first pushed frame counts one frame time.
    Press(Vector2(0.0f, 0.0f));
    EXPECT_NEAR(Alpha(), 0.1f, 1e-4f);
    game.Frames(2);
    EXPECT_NEAR(Alpha(), 0.3f, 1e-4f);
    game.Frames(5);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(pad().Ptr_Knob->color.a, 0.5f, 1e-4f);

    Release();  // 0.05 s idle
    game.Frames(29);  // 1.5 s idle: not yet fading
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
    game.Frames(5);  // 1.75 s
    EXPECT_NEAR(Alpha(), 0.25f, 1e-3f);
    game.Frames(10);
    EXPECT_EQ(Alpha(), 0.0f);

    // The fade-in is spent: a later push shows the pad at once.
    Press(Vector2(0.0f, 0.0f));
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f);
}

TEST_F(ControlPadTest, StopInputHoldsThePadUntilThePointerIsLifted) {
    const float r = hitRadius();
    Press(Vector2(0.0f, 0.0f));
    MoveTo(Vector2(r, 0.0f));
    ASSERT_GT(pad().Direction.x, 0.4f);

    pad().StopInputAndWaitForRelease();
    EXPECT_EQ(pad().Direction.x, 0.0f);
    EXPECT_EQ(pad().Knob->localPosition().x, 0.0f);
    MoveTo(Vector2(0.0f, r));  // the finger still on the pad moves nothing
    game.Frames(3);
    EXPECT_EQ(pad().Direction.y, 0.0f);
    EXPECT_FALSE(pad().controllerPushed);

    Release();
    EXPECT_FALSE(pad().lockeduntilup);
    Press(Vector2(0.0f, 0.0f));
    MoveTo(Vector2(0.0f, r));
    EXPECT_NEAR(pad().Direction.y, 0.5f, 0.01f);
}

TEST_F(ControlPadTest, APushOutlastsAHideButAHiddenPadTakesNoNewPush) {
    Press(Vector2(0.0f, 0.0f));
    game.Frames(10);
    pad().Hide();
    MoveTo(Vector2(hitRadius(), 0.0f));
    EXPECT_NEAR(pad().Direction.x, 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4f) << "the push raises the alpha again";
    Release();

    pad().Hide();
    Press(Vector2(0.0f, 0.0f));
    MoveTo(Vector2(hitRadius(), 0.0f));
    EXPECT_FALSE(pad().controllerPushed);
    EXPECT_EQ(pad().Direction.x, 0.0f);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ControlPadTest, TheKnobStaysInsideTheRingAtAFullPush) {
    Press(Vector2(0.0f, 0.0f));
    MoveTo(Vector2(-5.0f, 5.0f));
    const Vector3 centre = padObject().worldPosition();
    const Vector3 knob = pad().Knob->worldPosition();
    const float reach = std::hypot(knob.x - centre.x, knob.y - centre.y);
    EXPECT_GT(reach, 0.0f);
    const float knobRadius = pad().Ptr_Knob->drawnSize().x / 2.0f;
    const float ringRadius = pad().Ptr_Controller->drawnSize().x / 2.0f;
    EXPECT_LE(reach + knobRadius, ringRadius);
}

TEST_F(ControlPadTest, DeactivatingThePadEndsThePushAndTheLock) {
    Press(Vector2(0.0f, 0.0f));
    MoveTo(Vector2(hitRadius(), 0.0f));
    padObject().setActive(false);
    EXPECT_FALSE(pad().controllerPushed);
    EXPECT_EQ(pad().Direction.x, 0.0f);

    padObject().setActive(true);
    pad().StopInputAndWaitForRelease();
    padObject().setActive(false);
    EXPECT_FALSE(pad().lockeduntilup);
}

}  // namespace
