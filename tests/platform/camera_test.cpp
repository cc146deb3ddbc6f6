/*
 * Checks how the camera fits its portrait view into a window and how it maps points between world
 * and screen in both directions.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"

using namespace platform;

TEST(Camera, LetterboxesThePortraitViewInAnyWindow) {
    struct Case {
        int w, h;
        Rect viewport;
    };
    // The view keeps 9:16 and is centred: in 1080 x 960 the spare 540 pixels leave 270 on each
    // side.
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{1080, 960, {270, 0, 540, 960}},
                   Case{540, 1160, {0, 100, 540, 960}}, Case{270, 480, {0, 0, 270, 480}}}) {
        Camera cam;
        cam.setWindowSize(c.w, c.h);
        EXPECT_EQ(cam.viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_EQ(cam.pixelWidth(), c.w);
        EXPECT_EQ(cam.pixelHeight(), c.h);
    }
}

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    Camera cam;
    cam.setWindowSize(1080, 960);  // viewport 540 x 960 at x 270
    cam.position = {3.0f, -2.0f, -10.0f};
    cam.orthographicSize = 4.8f;  // 100 pixels per unit
    // The camera's own position lands in the viewport's middle: 270 + 270 = 540.
    EXPECT_EQ(cam.worldToScreen(Vector2(3.0f, -2.0f)), Vector2(540, 480));
    Vector2 top = cam.worldToScreen(Vector2(3.0f, -2.0f + 4.8f));
    EXPECT_NEAR(top.y, 960.0f, 1e-3f);
    Vector2 world = cam.screenToWorld({270.0f, 0.0f});  // bottom-left of the viewport
    EXPECT_NEAR(world.x, 3.0f - 2.7f, 1e-4f);
    EXPECT_NEAR(world.y, -2.0f - 4.8f, 1e-4f);
    Vector2 p{-1.25f, 7.5f};
    Vector2 back = cam.screenToWorld(cam.worldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    // Depth is measured from the camera: 5 - (-10) = 15.
    EXPECT_FLOAT_EQ(cam.worldToScreen(Vector3(0, 0, 5)).z, 15.0f);
}
