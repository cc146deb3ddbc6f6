#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "PresentationFixture.h"
#include "platform/Assets.h"
#include "platform/Flipbook.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "platform/SpriteMask.h"
#include "platform/TextureCache.h"
#include "platform/WorldText.h"

using namespace hftest;

using RenderTest = PresentationTest;

TEST_F(RenderTest, EqualKeysDrawInCreationOrderAndLayersBeatOrders) {
    Object& first = sprite("first", kRed, {0, 0});
    Object& second = sprite("second", kGreen, {0, 0});
    Object& back = sprite("back", kBlue, {3, 0}, "Back", 50);
    Object& front = sprite("front", kWhite, {3, 0}, "Front", -50);
    frame();
    EXPECT_EQ(at({0, 0}), kGreen);
    EXPECT_EQ(at({3, 0}), kWhite);

    auto list = Renderer::drawList(scene);
    std::vector<Object*> order;
    for (auto* r : list) order.push_back(&r->object());
    EXPECT_EQ(order, (std::vector<Object*>{&first, &second, &back, &front}));

    // The same keys keep the same order frame after frame, whatever the tree order.
    second.setParent(&first);
    frame(3);
    EXPECT_EQ(at({0, 0}), kGreen);
}

TEST_F(RenderTest, UnknownLayerSortsAsDefault) {
    sprite("onDefault", kRed, {0, 0}, "Default", 1);
    sprite("onMissing", kGreen, {0, 0}, "NoSuchLayer", 0);
    frame();
    EXPECT_EQ(at({0, 0}), kRed);
}

TEST_F(RenderTest, SpriteOnGuiDrawsOverTheWindowPanelAndOthersDoNot) {
    Object& cv = canvas("UI", 0);
    image(cv, "Panel", kBlue, {0, 0}, {300, 300});
    sprite("portrait", kGreen, {-2, 0}, "GUI", 0);
    sprite("world", kRed, {2, 0}, "Default", 100);
    frame();
    EXPECT_EQ(at({-2, 0}), kGreen);
    EXPECT_EQ(at({2, 0}), kBlue);
    EXPECT_EQ(at({0, 10}), kBlack);  // outside the panel

    // A higher order on the canvas's own layer also draws over it.
    sprite("above", kWhite, {2, 0}, "UI", 1);
    frame();
    EXPECT_EQ(at({2, 0}), kWhite);
}

TEST_F(RenderTest, MaskClipsOnlyTheRenderersBoundToItInsideItsRange) {
    Object& maskObj = scene.create("mask");
    maskObj.setLocalPosition({-1.0f, 0.0f, 0.0f});
    auto& mask = maskObj.add<SpriteMask>();
    mask.size = {2.0f, 4.0f};  // covers x in [-2, 0]
    mask.frontSortingOrder = 5;
    mask.backSortingOrder = 4;

    auto bar = [&](const char* name, float y, int order, bool bind) -> SpriteRenderer& {
        Object& o = sprite(name, kGreen, {0.0f, y}, "Default", order, 2.0f);  // x in [-1, 1]
        auto& r = *o.get<SpriteRenderer>();
        if (bind) r.mask = maskObj.handle<SpriteMask>();
        return r;
    };
    bar("clipped", 1.0f, 5, true);
    bar("unbound", -1.0f, 5, false);
    bar("outOfRange", 4.0f, 4, true);
    frame();
    EXPECT_EQ(at({-0.5f, 1.0f}), kGreen);
    EXPECT_EQ(at({0.5f, 1.0f}), kBlack);
    EXPECT_EQ(at({0.5f, -1.0f}), kGreen);
    EXPECT_EQ(at({0.5f, 4.0f}), kGreen);

    // An inactive mask clips nothing.
    maskObj.setActive(false);
    frame();
    EXPECT_EQ(at({0.5f, 1.0f}), kGreen);
}

TEST_F(RenderTest, SharedEffectMaterialChangeReachesEverySprite) {
    auto mat = Material::create("Flash", Material::Kind::Effect);
    Object& a = sprite("a", kWhite, {-2, 0});
    Object& b = sprite("b", Color32{40, 40, 40, 255}, {2, 0});
    Object& plain = sprite("plain", kWhite, {0, 4});
    a.get<SpriteRenderer>()->material = mat;
    b.get<SpriteRenderer>()->material = mat;
    frame();
    EXPECT_EQ(at({-2, 0}), kWhite);  // nothing set: texture times tint

    mat->setColor("_FlashColor", Color(1, 0, 0, 1));
    mat->setFloat("_FlashAmount", 1.0f);
    frame();
    EXPECT_EQ(at({-2, 0}), kRed);
    EXPECT_EQ(at({2, 0}), kRed);
    EXPECT_EQ(at({0, 4}), kWhite);

    // Half way: every pixel mixed half toward the flash colour.
    mat->setFloat("_FlashAmount", 0.5f);
    frame();
    Color32 mid = at({-2, 0});
    EXPECT_NEAR(mid.r, 255, 2);
    EXPECT_NEAR(mid.g, 128, 2);

    // The colour cycle: the bright sprite takes the brightest band's colour, the dark one the darkest.
    mat->setFloat("_FlashAmount", 0.0f);
    const Color bands[5] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}};
    const char* names[5] = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};
    for (int k = 0; k < 5; ++k) mat->setColor(names[k], bands[k]);
    frame();
    EXPECT_EQ(at({-2, 0}), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(at({2, 0}), kBlue);
    (void)plain;
}

TEST_F(RenderTest, FlipTintAndDrawnSize) {
    // Left half red, right half green.
    std::vector<Color32> px(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) px[static_cast<std::size_t>(y * 4 + x)] = x < 2 ? kRed : kGreen;
    Object& o = scene.create("flip");
    o.setLocalScale({2.0f, 3.0f, 1.0f});
    auto& r = o.add<SpriteRenderer>();
    r.sprite = Sprite::whole(Texture::fromPixels(4, 4, px), 4.0f);
    frame();
    EXPECT_EQ(at({-0.5f, 0}), kRed);
    r.flipX = true;
    r.color = Color(1, 1, 1, 1);
    frame();
    EXPECT_EQ(at({-0.5f, 0}), kGreen);
    r.setColor({255, 255, 255, 128});
    frame();
    EXPECT_NEAR(at({-0.5f, 0}).g, 128, 2);
    EXPECT_EQ(r.drawnSize(), Vector2(2.0f, 3.0f));
    r.enabled = false;
    frame();
    EXPECT_EQ(at({-0.5f, 0}), kBlack);
}

TEST_F(RenderTest, MeshDrawsItsMaterialsCurrentTexture) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->recalculateNormals();
    auto mat = Material::create("Tiles");
    mat->mainTexture = solid(kRed, 8);
    Object& o = scene.create("mesh");
    auto& mr = o.add<MeshRenderer>();
    mr.mesh = mesh;
    mr.material = mat;
    frame();
    EXPECT_EQ(at({0, 0}), kRed);
    mat->mainTexture = Texture::fromPixels(16, 2, std::vector<Color32>(32, kBlue));
    frame();
    EXPECT_EQ(at({0, 0}), kBlue);
    EXPECT_EQ(mat->mainTexture->width(), 16);
    EXPECT_EQ(mat->mainTexture->height(), 2);
    ASSERT_EQ(mesh->normals.size(), 4u);

    // Out-of-range indices are skipped, not read.
    mesh->triangles = {0, 1, 99};
    frame();
    EXPECT_EQ(at({0, 0}), kBlack);
}

namespace {

// A temporary asset root with one sheet: a 4x2 image (red left, green right), its two frames
// listed right one first, a sheet whose frame lies outside its image, and a plain image with one
// texel short of full alpha.
struct SheetFiles {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("hf_sheet_" + std::to_string(::getpid()));
    SheetFiles() {
        std::filesystem::create_directories(root / "Fx");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<std::uint8_t*>(s->pixels);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                std::uint8_t* p = px + y * s->pitch + 4 * x;
                p[0] = x < 2 ? 255 : 0, p[1] = x < 2 ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        IMG_SavePNG(s, (root / "Fx" / "Spark.png").c_str());
        IMG_SavePNG(s, (root / "Fx" / "Broken.png").c_str());
        px[3] = 254;  // one texel not quite opaque
        IMG_SavePNG(s, (root / "Fx" / "Glass.png").c_str());
        SDL_FreeSurface(s);
        std::ofstream(root / "Fx" / "Spark.sheet.json")
            << R"({"ppu": 2, "frames": [{"x":2,"y":0,"w":2,"h":2,"pivot":[0,0]}, {"x":0,"y":0,"w":2,"h":2,"border":[1,0,1,0]}]})";
        std::ofstream(root / "Fx" / "Broken.sheet.json") << R"({"frames": [{"x":3,"y":0,"w":2,"h":2}]})";
        Assets::setRoot(root.string());
    }
    ~SheetFiles() {
        Assets::setRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

}  // namespace

TEST_F(RenderTest, SheetSpritesComeInFrameOrderAndDamageYieldsNothing) {
    SheetFiles files;
    auto frames = Sprite::loadSheet("Fx/Spark");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->rect, (RectInt{2, 0, 2, 2}));
    EXPECT_EQ(frames[0]->pivot, Vector2(0.0f, 0.0f));
    EXPECT_EQ(frames[0]->pixelsPerUnit, 2.0f);
    EXPECT_EQ(frames[1]->border, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(frames[0]->texture, frames[1]->texture);
    EXPECT_EQ(frames[0]->texture->pixel(3, 0), kGreen);

    Log::Capture log;
    EXPECT_TRUE(Sprite::loadSheet("Fx/Broken").empty());
    EXPECT_TRUE(Sprite::loadSheet("Fx/Missing").empty());
    EXPECT_TRUE(Sprite::loadSheet("../etc/passwd").empty());
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(RenderTest, AnImageAskedForAgainIsTheOneTextureDecodedOnceWhenFirstNeededUntilTheSceneClears) {
    SheetFiles files;
    const auto decoded = [start = Texture::fileDecodes()] { return Texture::fileDecodes() - start; };
    auto sheet = Sprite::loadSheet("Fx/Spark");
    auto again = Sprite::loadSheet("Fx/Spark");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->texture, sheet[0]->texture);
    EXPECT_EQ(Texture::load("Fx/Spark"), sheet[0]->texture);
    EXPECT_EQ(sheet[0]->texture->width(), 4);  // from the file's header
    EXPECT_EQ(decoded(), 0u);
    EXPECT_TRUE(sheet[0]->texture->opaque());
    EXPECT_EQ(sheet[0]->texture->pixel(3, 0), kGreen);
    EXPECT_EQ(decoded(), 1u);
    EXPECT_FALSE(Texture::load("Fx/Glass")->opaque());
    EXPECT_EQ(decoded(), 2u);
    {
        Log::Capture log;  // a missing image is reported at every ask, and never cached
        EXPECT_EQ(Texture::load("Fx/Missing"), nullptr);
        EXPECT_EQ(Texture::load("Fx/Missing"), nullptr);
        EXPECT_EQ(log.lines().size(), 2u);
    }
    EXPECT_EQ(TextureCache::size(), 2u);

    scene.clear();
    EXPECT_EQ(TextureCache::size(), 0u);
    EXPECT_EQ(sheet[0]->texture->pixel(3, 0), kGreen);  // still whole for its holders
    EXPECT_NE(Texture::load("Fx/Spark"), sheet[0]->texture);
    EXPECT_TRUE(TextureCache::decodedMoreThanOnce().empty());
}

// The software renderer's copy is in memory: once it is made, reads and derived copies (the
// mirrored one a left-facing sprite is drawn with) come from it, not from a CPU copy or the file.
TEST_F(RenderTest, AnImageIsDecodedWhenDrawnAndThenReadFromTheRenderersCopy) {
    SheetFiles files;
    auto image = Texture::load("Fx/Spark");  // left half red, right half green
    // Not decoded for a look before it is drawn: nothing is promised of it yet.
    EXPECT_EQ(image->coverage(0, 0, 4, 2), Texture::Coverage::Mixed);
    EXPECT_FALSE(image->look(0, 0, 2, 2).uniform);
    EXPECT_FALSE(image->decoded());
    Object& o = scene.create("s");
    o.setLocalScale({2.0f, 2.0f, 1.0f});
    auto& r = o.add<SpriteRenderer>();
    r.sprite = Sprite::whole(image, 4.0f);
    frame();
    EXPECT_EQ(at({-0.5f, 0}), kRed);
    EXPECT_FALSE(image->holdsPixels());
    EXPECT_TRUE(image->opaque());  // decided from the pixels before they went
    EXPECT_EQ(image->pixel(3, 1), kGreen);
    EXPECT_EQ(image->coverage(0, 0, 4, 2), Texture::Coverage::Opaque);
    EXPECT_EQ(image->coverage(2, 0, 4, 2), Texture::Coverage::Binary) << "clear past its edge";
    r.flipX = true;
    frame();
    EXPECT_EQ(at({-0.5f, 0}), kGreen);
    EXPECT_EQ(at({0.5f, 0}), kRed);
    EXPECT_EQ(image->decodes(), 1);
    EXPECT_FALSE(image->holdsPixels());
    EXPECT_TRUE(TextureCache::decodedMoreThanOnce().empty());
}

TEST_F(RenderTest, ATextureIsOpaqueOnlyWhenEveryTexelHasFullAlpha) {
    struct Case {
        std::vector<Color32> px;
        bool opaque;
    };
    for (const Case& c : {Case{{kRed, kGreen, kBlue, kWhite}, true}, Case{{kRed, kGreen, kBlue, {255, 255, 255, 254}}, false},
                          Case{{{0, 0, 0, 0}, kRed, kRed, kRed}, false}, Case{std::vector<Color32>(4, {0, 0, 0, 0}), false}}) {
        EXPECT_EQ(Texture::fromPixels(2, 2, c.px)->opaque(), c.opaque);
    }
}

TEST_F(RenderTest, FlipbookPlayedOnceStopsOnItsLastFrame) {
    Object& o = sprite("fx", kRed, {0, 0});
    auto& fb = o.add<Flipbook>();
    fb.frames = {solidSprite(kRed), solidSprite(kGreen), solidSprite(kBlue)};
    fb.framesPerSecond = 10.0f;  // one frame per step of 0.1 s
    fb.loop = false;
    fb.play();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        frame();
        seen.push_back(fb.frame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_FALSE(fb.isPlaying());
    EXPECT_EQ(at({0, 0}), kBlue);

    fb.loop = true;
    fb.play();
    frame(3);
    EXPECT_TRUE(fb.isPlaying());
    EXPECT_EQ(fb.frame(), 0);
}

TEST(Colors, LerpClampsItsFactor) {
    Color32 a{0, 100, 200, 255}, b{100, 200, 0, 55};
    EXPECT_EQ(Color32::lerp(a, b, 0.5f), (Color32{50, 150, 100, 155}));
    EXPECT_EQ(Color32::lerp(a, b, -3.0f), a);
    EXPECT_EQ(Color32::lerp(a, b, 7.0f), b);
    EXPECT_EQ(Color::lerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2.0f), Color(1, 1, 1, 1));
    EXPECT_EQ(Color32(255, 0, 51, 255).toColor().toColor32(), (Color32{255, 0, 51, 255}));
}

TEST_F(RenderTest, SlicedImageKeepsItsBordersAndSimpleOneStretches) {
    // 6x6: a 2-pixel red corner, green edges, a blue middle.
    std::vector<Color32> px(36);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
            px[static_cast<std::size_t>(y * 6 + x)] = ex && ey ? kRed : ex || ey ? kGreen : kBlue;
        }
    auto sprite = Sprite::whole(Texture::fromPixels(6, 6, px));
    sprite->border = {2, 2, 2, 2};
    Object& cv = canvas();
    Object& sliced = image(cv, "Sliced", kWhite, {-100, 0}, {60, 60});
    sliced.get<Image>()->sprite = sprite;
    sliced.get<Image>()->type = Image::Type::Sliced;
    Object& simple = image(cv, "Simple", kWhite, {100, 0}, {60, 60});
    simple.get<Image>()->sprite = sprite;
    frame();
    Vector2 c{270, 480};  // canvas centre on screen
    EXPECT_EQ(atScreen(c + Vector2{-129, 29}), kRed);    // in the 2-pixel corner
    EXPECT_EQ(atScreen(c + Vector2{-100, 28.5f}), kGreen);  // top edge
    EXPECT_EQ(atScreen(c + Vector2{-126, 0}), kBlue);    // past the left border already
    EXPECT_EQ(atScreen(c + Vector2{75, 25}), kRed);      // stretched: corners are 20 pixels
    EXPECT_EQ(atScreen(c + Vector2{100, 0}), kBlue);
}

TEST_F(RenderTest, TileQuadsAtFractionalPixelsMeetWithoutAGap) {
    auto mat = Material::create("Tiles");
    mat->mainTexture = Texture::fromPixels(2, 1, {kRed, {0, 0, 0, 0}});
    auto mesh = std::make_shared<Mesh>();
    constexpr float w = 1.37f;  // 27.4 pixels a quad
    for (int q = 0; q < 6; ++q) {
        const float x = static_cast<float>(q) * w;
        const int b = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {{x, 0, 0}, {x + w, 0, 0}, {x + w, 1, 0}, {x, 1, 0}});
        mesh->uv.insert(mesh->uv.end(), {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}});
        mesh->triangles.insert(mesh->triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    Object& o = scene.create("tiles");
    o.setLocalPosition({0.31f, 0.0f, 0.0f});
    auto& mr = o.add<MeshRenderer>();
    mr.mesh = mesh;
    mr.material = mat;
    frame();
    const Vector2 left = Camera::main().worldToScreen(Vector2(0.31f, 0.5f));
    for (int px = 1; px < static_cast<int>(6 * w * 20.0f) - 1; ++px)
        ASSERT_EQ(atScreen({left.x + static_cast<float>(px), left.y}), kRed) << px;
}

// Tile quads drawn as triangles, as every GPU draws them (the software renderer copies whole
// texels instead): a grid of quads moved through fractional pixels on both axes leaves no pixel
// between them uncovered.
TEST_F(RenderTest, TileQuadsDrawnAsTrianglesMeetWithoutAGapAtEveryFractionalOffset) {
    auto mat = Material::create("Tiles");
    mat->mainTexture = solid(kRed, 12);
    auto mesh = std::make_shared<Mesh>();
    constexpr float w = 3.73f, h = 3.69f;  // some 75 pixels a cell, as on the map
    for (int q = 0; q < 4; ++q) {
        for (int r = 0; r < 3; ++r) {
            const float x = static_cast<float>(q) * w, y = static_cast<float>(r) * h;
            const int b = static_cast<int>(mesh->vertices.size());
            // As the map's tile layers: bottom left, bottom right, top left, top right.
            mesh->vertices.insert(mesh->vertices.end(), {{x, y, 0}, {x + w, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}});
            mesh->uv.insert(mesh->uv.end(), {{0.25f, 0.25f}, {0.5f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.5f}});
            mesh->triangles.insert(mesh->triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
        }
    }
    Object& o = scene.create("tiles");
    auto& mr = o.add<MeshRenderer>();
    mr.mesh = mesh;
    mr.material = mat;
    frame();
    RenderContext triangles;
    triangles.renderer = backend.renderer();
    triangles.view = Camera::main().view();
    triangles.software = false;
    for (int step = 0; step < 32; ++step) {
        const Vector2 at(-7.0f + static_cast<float>(step) / 640.0f, -5.0f + static_cast<float>(step) * 0.7f / 640.0f);
        o.setLocalPosition({at.x, at.y, 0.0f});
        SDL_SetRenderDrawColor(triangles.renderer, 0, 0, 0, 255);
        SDL_RenderClear(triangles.renderer);
        Renderer::drawAlone(mr, triangles);
        SDL_RenderFlush(triangles.renderer);
        const Vector2 corner = Camera::main().worldToScreen(at);
        int gaps = 0;
        for (int px = 1; px < static_cast<int>(4 * w * 20.0f) - 1; ++px)
            for (int py = 1; py < static_cast<int>(3 * h * 20.0f) - 1; ++py)
                gaps += atScreen({corner.x + static_cast<float>(px), corner.y + static_cast<float>(py)}) == kBlack ? 1 : 0;
        EXPECT_EQ(gaps, 0) << "at " << step << "/32 of a pixel";
    }
}

TEST_F(RenderTest, TileQuadsShowEveryTexelOfTheirCellAndTakeTheTint) {
    // A strip of four texels; two quads side by side, each showing one half of it.
    std::vector<Color32> strip = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}, {40, 0, 0, 255}};
    auto mat = Material::create("Tiles");
    mat->mainTexture = Texture::fromPixels(4, 1, strip);
    auto mesh = std::make_shared<Mesh>();
    for (int q = 0; q < 2; ++q) {
        float x = static_cast<float>(q) * 2.0f, u = static_cast<float>(q) * 0.5f;
        int b = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 1, 0}, {x, 1, 0}});
        mesh->uv.insert(mesh->uv.end(), {{u, 0}, {u + 0.5f, 0}, {u + 0.5f, 1}, {u, 1}});
        mesh->triangles.insert(mesh->triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    Object& o = scene.create("tiles");
    auto& mr = o.add<MeshRenderer>();
    mr.mesh = mesh;
    mr.material = mat;
    frame();
    // Each texel covers one world unit (20 pixels); sample the middle of each.
    for (int texel = 0; texel < 4; ++texel) EXPECT_EQ(int{at({texel + 0.5f, 0.5f}).r}, int{strip[static_cast<std::size_t>(texel)].r}) << texel;

    mat->mainTexture = Texture::fromPixels(4, 1, std::vector<Color32>(4, kWhite));
    mr.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    frame();
    EXPECT_NEAR(at({0.5f, 0.5f}).r, 128, 2);

    // Turned, the quads are no longer rectangles on screen and still draw.
    o.setLocalRotation(30.0f);
    frame();
    EXPECT_NEAR(at({1.0f, 1.0f}).r, 128, 2);
}
