// The drawing's passes and kept layers: what shows nothing is left out, opaque work goes
// unblended, what later opaque work covers is left out or cut away, stacked dimmers become one,
// and a frame drawn through kept layers has the pixels of the same frame drawn afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "PresentationFixture.h"
#include "platform/Button.h"
#include "platform/CoverageMask.h"
#include "platform/DrawPasses.h"
#include "platform/DrawRunner.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "platform/ScaledPictures.h"
#include "platform/ScreenReplaced.h"
#include "platform/WorldText.h"

using namespace hftest;

namespace {

using DrawTest = PresentationTest;

// The operations a renderer or widget left in the last frame.
std::vector<DrawOp> OpsOf(const Renderer& r, const DrawSource& s) {
    std::vector<DrawOp> out;
    for (const DrawOp& op : r.lastFrame().ops)
        if (op.source == &s) out.push_back(op);
    return out;
}

std::vector<Color32> Frame(const HeadlessBackend& b) {
    std::vector<Color32> px;
    for (int y = 0; y < static_cast<int>(b.outputSize().y); ++y)
        for (int x = 0; x < static_cast<int>(b.outputSize().x); ++x) px.push_back(b.pixel(x, y));
    return px;
}

std::shared_ptr<Sprite> Checker(Color32 a, Color32 b) {
    // i / 4 is the row, so each row starts on the other colour than the one before: texel 0 is b,
    // texel 1 is a, and texel 4, below texel 0, is a.
    std::vector<Color32> px;
    for (int i = 0; i < 16; ++i) px.push_back((i + i / 4) % 2 ? a : b);
    return Sprite::whole(Texture::fromPixels(4, 4, px), 4.0f);
}

TEST_F(DrawTest, WhatShowsNothingIsLeftOut) {
    sprite("ground", kBlue, {0, 0}, "Default", 0, 30.0f);
    struct Case {
        const char* what;
        std::function<void(Object&, SpriteRenderer&)> make;
    } cases[] = {
        {"no alpha", [](Object&, SpriteRenderer& r) { r.setAlpha(0.0f); }},
        {"under a pixel", [](Object& o, SpriteRenderer&) { o.setLocalScale({0.01f, 1.0f, 1.0f}); }},
        {"outside the output", [](Object& o, SpriteRenderer&) { o.setLocalPosition({40.0f, 0.0f, 0.0f}); }},
        {"clear texels", [](Object&, SpriteRenderer& r) { r.sprite = solidSprite({10, 20, 30, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = sprite(c.what, kRed, {0, 0}, "Default", 1);
        auto& r = *o.get<SpriteRenderer>();
        c.make(o, r);
        frame();
        EXPECT_TRUE(OpsOf(driver.renderer(), r.drawSource).empty());
        EXPECT_EQ(at({0, 0}), kBlue);
        o.destroy();
        frame();
    }
    // Nor a widget under a group faded out.
    Object& cv = canvas();
    Object& faded = image(cv, "faded", kRed, {0, 0}, {100, 100});
    faded.add<CanvasGroup>().alpha = 0.0f;
    frame();
    EXPECT_TRUE(OpsOf(driver.renderer(), faded.get<Image>()->drawSource).empty());
    EXPECT_EQ(at({0, 0}), kBlue);
}

TEST_F(DrawTest, OneColourBecomesAFillAndOpaqueTexelsGoUnblended) {
    sprite("ground", kBlue, {0, 0}, "Default", 0, 30.0f);
    // kind and blend are what the op must carry, shown is the pixel over the blue ground. Half
    // alpha mixes the two: the blue channel comes to about 50/2 + 255/2 = 152.
    struct Case {
        const char* what;
        std::shared_ptr<Sprite> look;
        float alpha;
        DrawOp::Kind kind;
        SDL_BlendMode blend;
        Color32 shown;
    } cases[] = {
        {"one colour", solidSprite({200, 100, 50, 255}), 1.0f, DrawOp::Kind::Fill, SDL_BLENDMODE_NONE, {200, 100, 50, 255}},
        {"one colour, half alpha", solidSprite({200, 100, 50, 255}), 0.5f, DrawOp::Kind::Fill, SDL_BLENDMODE_BLEND, {100, 50, 152, 255}},
        {"opaque texels", Checker({0, 254, 0, 255}, kGreen), 1.0f, DrawOp::Kind::Copy, SDL_BLENDMODE_NONE, kGreen},
        {"opaque texels, half alpha", Checker({0, 254, 0, 255}, kGreen), 0.5f, DrawOp::Kind::Copy, SDL_BLENDMODE_BLEND,
         {0, 128, 127, 255}},
    };
    // The checker's two greens differ by one step: enough to keep it from being one colour, and so
    // a Fill, yet either texel passes the tolerance of 1 below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = sprite(c.what, kWhite, {0, 0}, "Default", 1, 4.0f);
        auto& r = *o.get<SpriteRenderer>();
        r.sprite = c.look;
        r.setAlpha(c.alpha);
        frame();
        const auto ops = OpsOf(driver.renderer(), r.drawSource);
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, c.kind);
        EXPECT_EQ(ops[0].blend, c.blend);
        const Color32 shown = at({0.1f, 0.1f});
        EXPECT_NEAR(shown.r, c.shown.r, 1);
        EXPECT_NEAR(shown.g, c.shown.g, 1);
        EXPECT_NEAR(shown.b, c.shown.b, 1);
        o.destroy();
        frame();
    }
}

TEST_F(DrawTest, WhatOpaqueWorkCoversIsLeftOutAndFillsAreCutToWhatShows) {
    // Sits behind the middle of the panel, which is opaque and drawn later, so no part of it could
    // show.
    Object& hidden = sprite("hidden", kRed, {0, 0}, "Default", 0, 2.0f);
    Object& cv = canvas();
    Object& dimmer = image(cv, "dimmer", {0, 0, 0, 140}, {0, 0}, {540, 960});
    Object& panel = image(cv, "panel", {200, 180, 140, 255}, {0, 0}, {400, 600});
    frame();
    const Renderer& r = driver.renderer();
    EXPECT_TRUE(OpsOf(r, hidden.get<SpriteRenderer>()->drawSource).empty());
    // Above, below, left and right of the panel.
    const auto pieces = OpsOf(r, dimmer.get<Image>()->drawSource);
    // The panel spans x 70 to 470 and y 180 to 780, so the rest of the output is two strips of 540
    // x 180 and two of 70 x 600.
    EXPECT_EQ(pieces.size(), 4u);
    long long area = 0;
    for (const DrawOp& op : pieces) area += op.bounds.area();
    // The output less the panel is 278400 pixels; an overlap or a gap alone would change the sum.
    EXPECT_EQ(area, 540LL * 960 - 400LL * 600);
    EXPECT_EQ(OpsOf(r, panel.get<Image>()->drawSource).size(), 1u);
    EXPECT_EQ(atScreen({270, 480}), (Color32{200, 180, 140, 255}));
    EXPECT_EQ(atScreen({20, 20}), kBlack);
    // The clear shows through the dimmer only: it is cut the same way.
    long long cleared = 0;
    for (const DrawOp& op : r.lastFrame().ops) {
        if (op.source != &dimmer.get<Image>()->drawSource && op.source != &panel.get<Image>()->drawSource) cleared += op.bounds.area();
    }
    EXPECT_EQ(cleared, 540LL * 960 - 400LL * 600);
}

TEST_F(DrawTest, StackedDimmersAreOneFillWithinAStepOfBoth) {
    sprite("ground", {90, 160, 230, 255}, {0, 0}, "Default", 0, 30.0f);
    Object& cv = canvas();
    Object& first = image(cv, "first", {0, 0, 0, 140}, {0, 0}, {540, 960});
    Object& second = image(cv, "second", {0, 0, 0, 100}, {0, 0}, {540, 960});
    frame();
    const Renderer& r = driver.renderer();
    EXPECT_TRUE(OpsOf(r, first.get<Image>()->drawSource).empty());
    ASSERT_EQ(OpsOf(r, second.get<Image>()->drawSource).size(), 1u);
    // Each dimmer as the software renderer blends it.
    auto dim = [](int d, int a) { return d * (255 - a) / 255; };
    // Red goes from 90 to 40 to 24 in whole numbers, each division dropping its fraction.
    const Color32 shown = atScreen({270, 480});
    EXPECT_NEAR(shown.r, dim(dim(90, 140), 100), 1);
    EXPECT_NEAR(shown.g, dim(dim(160, 140), 100), 1);
    EXPECT_NEAR(shown.b, dim(dim(230, 140), 100), 1);
    // Within a step over every pixel below, or not merged at all.
    for (auto [a1, a2] : {std::pair{140, 100}, {40, 40}, {200, 254}, {1, 1}}) {
        // The alphas go in drawing order. Together 140 and 100 let through 115/255 x 155/255 of
        // what is below, about 70/255, so one alpha near 185 can stand for both.
        const int a = passes::mergedAlpha({0, 128, 255}, {a1, a2});
        // A negative result means the pair has to stay two fills.
        if (a < 0) continue;
        for (int c : {0, 128, 255})
            for (int d = 0; d < 256; ++d) {
                auto blend = [](int col, int al, int below) { return col * al / 255 + below * (255 - al) / 255; };
                EXPECT_LE(std::abs(blend(c, a2, blend(c, a1, d)) - blend(c, a, d)), 1) << a1 << " " << a2 << " " << c << " " << d;
            }
    }
}

// A scaled copy drawn through a kept scaled picture has the pixels SDL gives the copy itself: at
// full alpha where the texels' alpha is all or nothing, below full alpha whatever the texels.
TEST(ScaledPictures, CopiesThroughThemHaveThePixelsOfTheCopyItself) {
    auto texels = [](bool allOrNothing) {
        std::vector<Color32> px;
        for (int i = 0; i < 28 * 24; ++i) {
            // Every third texel is clear. The others are all opaque in the all-or-nothing picture;
            // otherwise every second one of them takes an alpha from 61 to 238, such as 61 at i =
            // 1.
            const int a = i % 3 == 0 ? 0 : (i % 3 == 1 && !allOrNothing ? 60 + i % 180 : 255);
            px.push_back({static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(255 - i % 256),
                          static_cast<std::uint8_t>(a)});
        }
        return Texture::fromPixels(28, 24, px);
    };
    struct Case {
        const char* what;
        bool allOrNothing;
        std::uint8_t a;
        Color32 mod;
        SDL_FRect dst;
    };
    const Case cases[] = {
        {"opaque texels at full alpha, coloured", true, 255, {40, 30, 80, 255}, {10, 7, 52, 44}},
        {"faded, texels of every alpha, coloured", false, 175, {40, 30, 80, 255}, {10, 7, 52, 44}},
        {"faded, all-or-nothing texels", true, 100, {200, 0, 0, 255}, {3, 20, 37, 61}},
        {"barely shown, uncoloured", false, 1, kWhite, {0, 0, 90, 70}},
        {"nearly opaque, stretched", false, 254, {255, 128, 0, 255}, {31, 2, 80, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tex = texels(c.allOrNothing);
        // One backend gets SDL's own copy, the other the runner's. Both start from the same bands,
        // so a difference can only come from the way the copy is drawn.
        HeadlessBackend direct{120, 100, 1.0f / 60.0f}, kept{120, 100, 1.0f / 60.0f};
        auto paint = [&](HeadlessBackend& b) {
            SDL_Renderer* r = b.renderer();
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            for (int x = 0; x < 120; x += 3) {  // something of every colour below
                SDL_SetRenderDrawColor(r, static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x * 5), 255);
                const SDL_Rect band{x, 0, 3, 100};
                SDL_RenderFillRect(r, &band);
            }
        };
        paint(direct);
        paint(kept);
        const SDL_Rect src{0, 0, 28, 24};
        SDL_Texture* t = tex->sdl(direct.renderer());
        SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(t, c.a);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(direct.renderer(), t, &src, &c.dst);
        SDL_RenderFlush(direct.renderer());

        DrawOp op;
        op.texture = tex.get();
        op.src = src;
        op.dst = c.dst;
        op.r = c.mod.r, op.g = c.mod.g, op.b = c.mod.b, op.a = c.a;
        // Set only for all-or-nothing texels at full alpha; the third case has such texels too,
        // but at alpha 100, and so runs with it off.
        op.binary = c.allOrNothing && c.a == 255;
        DrawList list;
        ScaledPictures scaled;
        DrawRunner run(kept.renderer(), list, &scaled, 1);
        run.run(op, {0, 0, 120, 100});
        SDL_RenderFlush(kept.renderer());
        // Without this check an op drawn as a plain copy would match as well and prove nothing.
        EXPECT_EQ(scaled.count(), 1u) << "not drawn through a scaled picture";
        EXPECT_EQ(Frame(kept), Frame(direct));
    }
}

// A faded scaled copy of clear and opaque white texels is drawn as blended fills of what it
// covers: SDL's blended fill gives every pixel its copy gives, at every alpha below full, in any
// colour, over every value below.
TEST(ScaledPictures, FadedWhiteShapesAreFillsWithThePixelsOfTheCopy) {
    constexpr int kW = 256, kH = 40;
    std::vector<Color32> px;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 28; ++i) {
            // A hex with a hole (rows of two runs); clear texels keep a colour of their own.
            const int edge = std::abs(2 * j - 23) / 2;
            // edge runs from 11 in the top row, which is six texels wide, to 0 in the middle two
            // rows, which are full. The hole splits rows 8 to 13: row 8 has texels 3 to 11 and 16
            // to 24.
            const bool inside = i >= edge && i < 28 - edge && !(i >= 12 && i < 16 && j >= 8 && j < 14);
            // White times the tint is the tint itself, so one fill colour fits every opaque texel.
            // The clear ones hold other colours, which must not leak into the result.
            px.push_back(inside ? kWhite : Color32{static_cast<std::uint8_t>(i * 9), static_cast<std::uint8_t>(j * 9), 77, 0});
        }
    auto tex = Texture::fromPixels(28, 24, px);
    HeadlessBackend direct{kW, kH, 1.0f / 60.0f}, filled{kW, kH, 1.0f / 60.0f};
    auto paint = [](SDL_Renderer* r) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        for (int x = 0; x < kW; ++x) {  // every value of every channel below
            // 97 and 53 are odd, so x times either, cut to 8 bits, passes through all 256 values
            // once. Blue and alpha are covered as fully as red and green, in another order.
            SDL_SetRenderDrawColor(r, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x * 97),
                                   static_cast<std::uint8_t>(x * 53));
            const SDL_Rect column{x, 0, 1, kH};
            SDL_RenderFillRect(r, &column);
        }
    };
    auto read = [](SDL_Renderer* r) {
        // The format includes alpha, so the comparison covers it too. Reading pixels back also
        // flushes SDL's queue, so no separate flush is needed.
        std::vector<std::uint32_t> out(kW * kH);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    };
    const SDL_Rect src{0, 0, 28, 24};
    // 28 x 24 texels onto 256 x 37 pixels is no whole scale either way, so texel edges fall at
    // uneven steps. Two rows above and one below stay free to show a fill that reaches too far.
    const SDL_FRect dst{0, 2, kW, 37};
    ScaledPictures scaled;
    const Color32 colours[] = {{40, 30, 80, 255}, {10, 80, 50, 255}, kWhite, {0, 0, 0, 255}, {255, 1, 128, 255}};
    for (const Color32& c : colours) {
        for (int a = 1; a < 255; ++a) {
            SCOPED_TRACE(testing::Message() << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b) << " alpha " << a);
            paint(direct.renderer());
            SDL_Texture* t = tex->sdl(direct.renderer());
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, static_cast<std::uint8_t>(a));
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyF(direct.renderer(), t, &src, &dst);

            paint(filled.renderer());
            DrawOp op;
            op.texture = tex.get();
            op.src = src;
            op.dst = dst;
            op.r = c.r, op.g = c.g, op.b = c.b, op.a = static_cast<std::uint8_t>(a);
            DrawList list;
            DrawRunner run(filled.renderer(), list, &scaled, static_cast<std::uint64_t>(a));
            run.run(op, {0, 0, kW, kH});
            // Checked first: pixels that match through a kept picture would not show that fills do
            // the work. ASSERT ends the test at the first miss instead of repeating it over the
            // remaining alphas and colours.
            ASSERT_EQ(scaled.count(), 0u) << "drawn through a scaled picture, not as fills";
            ASSERT_EQ(read(filled.renderer()), read(direct.renderer()));
        }
    }
}

TEST(CoverageMask, FillsCoversAndWhatIsLeft) {
    CoverageMask m;
    m.reset(130, 40);
    // Rects are left, top, right, bottom, with the last two outside the rect, so this fills x 10
    // to 119 and y 10 to 29.
    m.fill({10, 10, 120, 30});
    EXPECT_TRUE(m.covers({10, 10, 120, 30}));
    EXPECT_TRUE(m.covers({60, 12, 70, 20}));
    EXPECT_FALSE(m.covers({9, 10, 120, 30}));
    EXPECT_FALSE(m.covers({10, 10, 121, 30}));
    EXPECT_TRUE(m.covers({200, 0, 300, 10}));  // outside: nothing to show there
    std::vector<PixelRect> left;
    ASSERT_TRUE(m.uncovered({0, 0, 130, 40}, left, 16));
    EXPECT_EQ(left, (std::vector<PixelRect>{{0, 0, 130, 10}, {0, 10, 10, 30}, {120, 10, 130, 30}, {0, 30, 130, 40}}));
    // The four pieces above do not fit a limit of 3, so the call refuses.
    EXPECT_FALSE(m.uncovered({0, 0, 130, 40}, left, 3));
    // Full cover is a success with no pieces, and the list's earlier contents are gone.
    ASSERT_TRUE(m.uncovered({10, 10, 120, 30}, left, 16));
    EXPECT_TRUE(left.empty());
}

// The same scene in two drivers: one has drawn it for a while (and keeps layers), the other
// draws it afresh each time; their frames must be the same.
class KeptLayers : public ::testing::Test {
protected:
    struct Side {
        // The driver is built from the backend and the scene, so it is declared after them and
        // destroyed before them.
        HeadlessBackend backend{270, 480, 1.0f / 60.0f};
        Scene scene;
        FrameDriver driver{backend, scene};
        Side() { scene.sortingLayers = {"Default", "UI"}; }
        // Clears the scene while the driver and backend still exist; members are destroyed only
        // after this body.
        ~Side() { scene.clear(); }
    };
    // The main camera is shared by both sides and outlives a test, so each test starts from a
    // default one.
    void SetUp() override { Camera::main() = Camera{}; }
    // Still ground and sprites, a moving sprite among them, and a window with text.
    static void Build(Side& s, float t) {
        // Build leaves its own scene current, which is why a caller that goes on drawing another
        // side must set that one again.
        Scene::setCurrent(&s.scene);
        auto make = [&](Color32 c, Vector2 p, float size, int order, std::shared_ptr<Sprite> look = nullptr) -> Object& {
            Object& o = s.scene.create("s");
            o.setLocalPosition({p.x, p.y, 0});
            o.setLocalScale({size, size, 1});
            auto& r = o.add<SpriteRenderer>();
            r.sprite = look ? look : solidSprite(c);
            r.setSorting("Default", order);
            return o;
        };
        make({60, 40, 20, 255}, {0, 0}, 40.0f, 0);
        // Orders 10 to 21, in four staggered rows. The clear half of each checker lets what is
        // beneath show through.
        for (int i = 0; i < 12; ++i) make(kWhite, {-6.0f + i, -6.0f + (i % 4) * 1.3f}, 1.7f, 10 + i, Checker({0, 0, 0, 0}, kGreen));
        // Order 15 puts the mover among the sprites of the first loop and beneath those of the
        // second, which start at 30. t is how far it has moved to the right.
        make(kRed, {-8.0f + t, 2.0f}, 1.3f, 15);
        for (int i = 0; i < 12; ++i) make(kWhite, {-6.0f + i, 6.0f + (i % 3)}, 1.85f, 30 + i, Checker(kBlue, {0, 0, 0, 0}));
        Object& cv = s.scene.create("Canvas");
        cv.add<Canvas>().setSorting("UI", 0);
        Object& panel = s.scene.create("panel", &cv);
        panel.add<RectTransform>(Vector2{300, 120});
        panel.setLocalPosition({0, -300, 0});
        panel.add<Image>().setColor({0, 0, 0, 150});
        Object& label = s.scene.create("label", &panel);
        label.add<RectTransform>(Vector2{280, 60});
        auto& l = label.add<Label>();
        l.text = "KEPT LAYERS";
        l.fontSize = 24;
    }
};

TEST_F(KeptLayers, FramesDrawnThroughKeptLayersHaveThePixelsOfFreshOnes) {
    Side kept;
    Build(kept, 0.0f);
    Object* mover = nullptr;
    for (const auto& o : kept.scene.roots()) {
        // The sprite at i = 5 in Build has order 15 too. The loop runs on without a break, so the
        // later root of the two is the one kept.
        if (auto* r = o->get<SpriteRenderer>(); r != nullptr && r->sortingOrder == 15) mover = o.get();
    }
    ASSERT_NE(mover, nullptr);
    Scene::setCurrent(&kept.scene);
    kept.driver.runFrame();
    // (A second renderer made meanwhile counts as a new renderer for the first: its layers are
    // made again after it, so the fresh frames are drawn only twice.)
    for (int f = 1; f <= 79; ++f) {
        // 0 up to f = 40, then 0.05 more each frame: f = 79 gives 1.95. Build takes the same t, so
        // the fresh side has its mover in the same place.
        const float t = f < 40 ? 0.0f : 0.05f * static_cast<float>(f - 40);  // still, then moving
        mover->setLocalPosition({-8.0f + t, 2.0f, 0.0f});
        if (f == 40) {
            // What a saved game's load tells the drawing: the frames after it make their layers again.
            screenReplaced();
            // Checked before the next frame runs: the layers go at the call, not at the next
            // drawing.
            EXPECT_EQ(kept.driver.renderer().keptLayers(), 0u) << "layers kept past a replaced screen";
        }
        Scene::setCurrent(&kept.scene);
        kept.driver.runFrame();
        // Frame 39 compares a scene at rest, frame 79 one with the mover on its way and layers
        // made again after the replacement.
        if (f != 39 && f != 79) continue;
        SCOPED_TRACE(f);
        EXPECT_GE(kept.driver.renderer().keptLayers(), 1u) << "nothing kept";
        Side fresh;
        Build(fresh, t);
        fresh.driver.runFrame();
        // A single frame has not yet made a layer, so this side is drawn directly.
        EXPECT_EQ(fresh.driver.renderer().keptLayers(), 0u);
        EXPECT_EQ(Frame(kept.backend), Frame(fresh.backend));
    }
    Scene::setCurrent(nullptr);
}

TEST(SceneLists, RenderersAndControlsFollowTheTree) {
    Scene scene;
    Scene::setCurrent(&scene);
    Object& parent = scene.create("parent");
    Object& a = scene.create("a", &parent);
    auto& ra = a.add<SpriteRenderer>();
    Object& b = scene.create("b");
    auto& rb = b.add<SpriteRenderer>();
    auto& button = scene.create("button", &parent).add<Button>();
    auto shown = [&] { return Renderer::drawList(scene); };
    auto controls = [&] {
        std::vector<Selectable*> out;
        scene.forEachSelectable([&](Selectable& s) { out.push_back(&s); });
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<Renderable*>{&ra, &rb}));
    parent.setActive(false);
    EXPECT_EQ(shown(), (std::vector<Renderable*>{&rb}));
    EXPECT_EQ(controls(), (std::vector<Selectable*>{&button}));  // hidden controls keep their looks too
    b.setParent(&parent);
    EXPECT_TRUE(shown().empty());
    parent.setActive(true);
    // The parent is active again, so b's own switch is what keeps it out, and only a is drawn.
    rb.enabled = false;
    EXPECT_EQ(shown(), (std::vector<Renderable*>{&ra}));
    parent.destroy();
    // The lists drop the destroyed branch at once, before any step, and the step below must not
    // bring anything back.
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(controls().empty());
    scene.step(0.1f);
    EXPECT_TRUE(shown().empty());
    Scene::setCurrent(nullptr);
}

}  // namespace
