#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "DemoScene.h"
#include "PresentationFixture.h"
#include "ReferencePictures.h"
#include "platform/SdlBackend.h"
#include "platform/Texture.h"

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

namespace {
// A frame of a few colours and alphas: a backdrop and rectangles, one half clear.
void DrawSample(HeadlessBackend& backend) {
    SDL_Renderer* r = backend.renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 20, 40, 60, 255);
    SDL_RenderClear(r);
    const SDL_Rect a{10, 20, 100, 50}, b{0, 300, 270, 30}, c{200, 0, 70, 480};
    SDL_SetRenderDrawColor(r, 250, 128, 3, 255);
    SDL_RenderFillRect(r, &a);
    SDL_SetRenderDrawColor(r, 1, 254, 77, 128);
    SDL_RenderFillRect(r, &b);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &c);
    SDL_RenderFlush(r);
}
}  // namespace

// The frame is written a row at a time: read back, it is the frame in every pixel and alpha.
TEST(Screenshot, ASavedFrameReadsBackAsDrawn) {
    HeadlessBackend backend(270, 480, 1.0f / 60.0f);
    DrawSample(backend);
    const std::string path = ::testing::TempDir() + "saved_frame.png";
    ASSERT_TRUE(backend.savePng(path));
    auto saved = Texture::loadFile(path);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->width(), 270);
    ASSERT_EQ(saved->height(), 480);
    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 270; ++x) differing += saved->pixel(x, y) == backend.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(saved->pixel(250, 10).a, 0);
    EXPECT_EQ(saved->pixel(50, 310).a, 128);

    EXPECT_FALSE(backend.savePng(::testing::TempDir() + "no such folder/frame.png"));
}

// The reference is read as it is compared: a frame unlike it is reported, with where it differs
// and a picture of the differences.
TEST(Screenshot, AFrameUnlikeItsReferenceIsReported) {
    std::string madeWith;
    std::getline(std::ifstream(pictures::Folder() / "made-with.txt"), madeWith);
    if (madeWith != pictures::Libraries()) GTEST_SKIP() << "the references were made with other libraries";
    HeadlessBackend backend(540, 960, 1.0f / 60.0f);
    SDL_SetRenderDrawColor(backend.renderer(), 255, 0, 255, 255);
    SDL_RenderClear(backend.renderer());
    SDL_RenderFlush(backend.renderer());
    const std::string savedAs = ::testing::TempDir() + "unlike_its_reference.png";
    std::filesystem::remove(savedAs + ".diff.png");
    const std::string differs = pictures::Compare(backend, "main_menu.png", savedAs);
    EXPECT_NE(differs.find("main_menu.png: "), std::string::npos) << differs;
    EXPECT_NE(differs.find("pixels differ from the reference"), std::string::npos) << differs;
    EXPECT_TRUE(std::filesystem::exists(savedAs + ".diff.png"));

    EXPECT_EQ(pictures::Compare(HeadlessBackend(270, 480, 1.0f / 60.0f), "main_menu.png", savedAs),
              "main_menu.png: the reference is of another size");
}

namespace {
std::vector<Uint32> WindowPixels(SdlBackend& window) {
    std::vector<Uint32> px(270 * 480);
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB888, px.data(), 270 * 4);
    for (Uint32& p : px) p &= 0xFFFFFFu;  // the unused byte is anything
    return px;
}
}  // namespace

// The window backend draws the same scene, and draws it as the headless one does, through kept
// layers too and after the renderer lost them (under SDL's dummy video driver when there is no
// display).
TEST(Screenshot, DemoSceneRunsInTheWindowBackend) {
    Camera::main() = Camera{};
    std::vector<Uint32> headless;
    {
        HeadlessBackend backend(270, 480, 1.0f / 60.0f);
        Scene scene;
        FrameDriver driver(backend, scene);
        buildDemoScene(scene);
        driver.runFrame();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 270; ++x) {
                const Color32 c = backend.pixel(x, y);
                headless.push_back((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b});
            }
        scene.clear();
    }
    SdlBackend window;
    if (!window.open("Hex Frontier test", 270, 480)) GTEST_SKIP() << "no video device";
    Scene scene;
    FrameDriver driver(window, scene);
    buildDemoScene(scene);
    window.setFrameRateCap(0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(driver.runFrame());
    EXPECT_EQ(window.outputSize(), Vector2(270, 480));
    EXPECT_EQ(WindowPixels(window), headless);
    for (int i = 0; i < 40; ++i) driver.runFrame();
    EXPECT_GE(driver.renderer().keptLayers(), 1u) << "the still scene was not kept";
    EXPECT_EQ(WindowPixels(window), headless);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    driver.runFrame();
    EXPECT_EQ(driver.renderer().keptLayers(), 0u) << "layers kept past a reset of the targets";
    EXPECT_EQ(WindowPixels(window), headless);
    for (int i = 0; i < 3; ++i) driver.runFrame();
    EXPECT_GE(driver.renderer().keptLayers(), 1u);
    EXPECT_EQ(WindowPixels(window), headless);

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
