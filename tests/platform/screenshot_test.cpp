#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "DemoScene.h"
#include "PresentationFixture.h"
#include "ReferencePictures.h"
#include "platform/SdlBackend.h"

using namespace hftest;

namespace {
const std::string kReference = std::string(HF_FIXTURE_DIR) + "/render/demo_scene.png";
}

// Small font rasterising differences between library builds stay within the tolerance.
TEST(Screenshot, DemoSceneMatchesTheStoredReference) {
    Camera::main() = Camera{};
    HeadlessBackend backend(270, 480, 1.0f / 60.0f);
    Scene scene;
    FrameDriver driver(backend, scene);
    buildDemoScene(scene);
    driver.runFrame();
    std::string actualPath = ::testing::TempDir() + "demo_scene_actual.png";
    ASSERT_TRUE(backend.savePng(actualPath));
    EXPECT_EQ(pictures::Compare(backend, "demo_scene.png", actualPath), "");

    auto reference = Texture::loadFile(kReference);
    ASSERT_TRUE(reference) << "no reference image; the frame drawn now is at " << actualPath;
    ASSERT_EQ(reference->width(), 270);
    ASSERT_EQ(reference->height(), 480);
    constexpr int kTolerance = 24;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 270; ++x) {
            Color32 a = backend.pixel(x, y), b = reference->pixel(x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d > worst) worst = d, worstX = x, worstY = y;
        }
    }
    EXPECT_LE(worst, kTolerance) << "at " << worstX << "," << worstY << "; the frame drawn now is at " << actualPath;
    scene.clear();
}

// The window backend draws the same scene (under SDL's dummy video driver when there is no display).
TEST(Screenshot, DemoSceneRunsInTheWindowBackend) {
    Camera::main() = Camera{};
    SdlBackend window;
    if (!window.open("Hex Frontier test", 270, 480)) GTEST_SKIP() << "no video device";
    Scene scene;
    FrameDriver driver(window, scene);
    buildDemoScene(scene);
    window.setFrameRateCap(0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver.runFrame());
    EXPECT_EQ(window.outputSize(), Vector2(270, 480));

    // Window events come through with y turned up; closing the window ends the loop.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    SDL_PushEvent(&e);
    driver.runFrame();
    EXPECT_EQ(Input::shared().mousePosition(), Vector2(10, 460));
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(driver.runFrame());
    scene.clear();
}
