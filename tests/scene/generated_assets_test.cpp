// The generated art and audio, read through the engine's loaders: every asset the game's own
// tables name (sound bank, music table, unit sheet slots) is there, with the frame counts and
// sizes its readers rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battlefield/MapUnitGFXEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"

namespace {

using platform::AssetKind;
using platform::Assets;

// Each test runs with the asset root set to the test assets, and the root is emptied again
// afterwards because it is static state that later tests would inherit. The helpers record a
// missing file as a failure and still return, so a test carries on with an empty sheet or an empty
// index and has to check before it relies on either.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override { Assets::setRoot(HF_TEST_ASSET_DIR); }
    void TearDown() override { Assets::setRoot(""); }

    using Sprites = std::vector<std::shared_ptr<platform::Sprite>>;
    // ADD_FAILURE is used because the fatal gtest macros cannot return from a function that has a
    // result. The caller then gets an empty vector, so its size must be asserted before a frame is
    // indexed.
    static Sprites sheet(const std::string& path) {
        Sprites s = platform::Sprite::loadSheet(path);
        if (s.empty()) ADD_FAILURE() << "missing sheet " << path;
        return s;
    }

    // A missing index is parsed as an empty object, so the caller gets a failure with a name
    // rather than a parse exception. Looking up "assets" in it then gives null, which iterates
    // zero times.
    static nlohmann::json index() {
        auto text = Assets::readText("index");
        if (!text) ADD_FAILURE() << "missing index";
        return nlohmann::json::parse(text.value_or("{}"));
    }
};

// True when some pixel of the sprite's rectangle is not fully transparent.
bool drawsSomething(const platform::Sprite& sp) {
    // Only the sprite's own rectangle is scanned, so a visible neighbour on the same texture
    // cannot hide a blank frame.
    for (int y = sp.rect.y; y < sp.rect.y + sp.rect.h; ++y)
        for (int x = sp.rect.x; x < sp.rect.x + sp.rect.w; ++x)
            if (sp.texture->pixel(x, y).a != 0) return true;
    return false;
}

TEST_F(GeneratedAssets, EveryUnitSlotHasTheWholeFrameLayout) {
    for (const char* path : MapUnitGFXEngine::SHEETS) {
        auto frames = sheet(path);
        // This is a lower bound: a sheet may hold more than 57 frames, but the size check below
        // covers the extra ones too.
        EXPECT_GE(frames.size(), 57u) << path;
        for (const auto& f : frames) {
            EXPECT_EQ(f->rect.w, 32) << path;
            EXPECT_EQ(f->rect.h, 32) << path;
        }
    }
}

TEST_F(GeneratedAssets, BattlefieldSheetsFitTheGrid) {
    struct Case {
        const char* path;
        size_t frames;
        int w, h;  // 0: any
    };
    const Case cases[] = {
        {"HexTiles", 6, 28, 24},          {"HexObjects", 17, 0, 0},         {"Battle/HexWhite", 1, 28, 24},
        {"Battle/HexCursor", 1, 32, 28},  {"Battle/HexCursorBack", 1, 32, 28}, {"Battle/HexCursorFront", 1, 32, 28},
        {"Battle/BarBack", 1, 0, 0},      {"Battle/HealthBar", 1, 3, 56},   {"Battle/EnergyBar", 1, 3, 56},
        {"Battle/BarMask", 1, 3, 56},     {"Battle/QuestMarker", 1, 0, 0},  {"Battle/CrossedSwords", 1, 0, 0},
        {"Battle/TriangleLeft", 1, 0, 0}, {"Battle/TriangleRight", 1, 0, 0}, {"Battle/WaterShallow", 1, 32, 32},
        {"Battle/WaterDeep", 1, 32, 32},  {"Battle/WhiteScreen", 1, 0, 0},  {"Map/TileMarker", 1, 16, 16},
    };
    for (const Case& c : cases) {
        auto frames = sheet(c.path);
        // Fatal on purpose: frames[0] is read next, and the scale checks after the loop index [0]
        // of sheets listed here without checking again.
        ASSERT_EQ(frames.size(), c.frames) << c.path;
        if (c.w) {
            EXPECT_EQ(frames[0]->rect.w, c.w) << c.path;
        }
        if (c.h) {
            EXPECT_EQ(frames[0]->rect.h, c.h) << c.path;
        }
    }
    // Columns stand 0.714 hex widths apart: about one world unit.
    EXPECT_NEAR(sheet("Battle/HexWhite")[0]->worldSize().x * 0.714f, 1.0f, 0.01f);
    // A bar moves down by up to 2.8 units under a mask of its own length.
    EXPECT_FLOAT_EQ(sheet("Battle/HealthBar")[0]->worldSize().y, 2.8f);
    // A bar of 56 pixels that measures 2.8 units means 20 pixels to a unit. At that scale the
    // 28-pixel HexWhite is 1.4 units wide, and 1.4 * 0.714 = 0.9996, inside the tolerance. The
    // tile marker has another scale: 16 pixels over 2 units is 8 to a unit.
    EXPECT_FLOAT_EQ(sheet("Battle/BarMask")[0]->worldSize().y, 2.8f);
    // The tile marker covers one map tile, two world units.
    EXPECT_FLOAT_EQ(sheet("Map/TileMarker")[0]->worldSize().x, 2.0f);
}

TEST_F(GeneratedAssets, IconsEffectsAndInterfaceAreComplete) {
    auto icons = sheet("Icons/Items");
    EXPECT_GE(icons.size(), 45u);  // icon numbers up to 44 are in use
    for (const auto& f : icons) EXPECT_TRUE(f->rect.w == 16 && f->rect.h == 16);
    for (int e = 0; e < 43; ++e) {
        // Numbers below ten are padded to two digits, so the names run from Effect00 to Effect42.
        std::string path = "Effects/Effect" + std::string(e < 10 ? "0" : "") + std::to_string(e);
        EXPECT_FALSE(sheet(path).empty()) << path;
    }
    struct Case {
        const char* path;
        size_t frames;
        // True when the sheet must have a border on all four sides.
        bool stretches;
    };
    const Case cases[] = {
        {"UI/Panel", 1, true},   {"UI/DarkPanel", 1, true}, {"UI/Frame", 1, true},    {"UI/TextBox", 1, true},
        {"UI/Button", 3, true},  {"UI/Arrows", 4, false},   {"UI/Slot", 2, true},     {"UI/ScrollTrack", 1, true},
        {"UI/ScrollHandle", 1, true}, {"UI/Key", 2, true},  {"UI/PadRing", 1, false}, {"UI/PadKnob", 1, false},
        {"UI/BarBack", 1, true}, {"UI/BarFill", 1, true},   {"UI/Cover", 1, false},   {"UI/Fade", 1, false},
    };
    for (const Case& c : cases) {
        auto frames = sheet(c.path);
        ASSERT_EQ(frames.size(), c.frames) << c.path;
        for (const auto& f : frames) {
            const auto& b = f->border;
            // Compared as two booleans, so it works both ways: a stretching sheet fails if one
            // border is zero, and a fixed one fails if all four are set.
            EXPECT_EQ(b[0] > 0 && b[1] > 0 && b[2] > 0 && b[3] > 0, c.stretches) << c.path;
            // the borders leave a middle to stretch
            EXPECT_LT(b[0] + b[2], f->rect.w + (c.stretches ? 0 : 1)) << c.path;
            // For a stretching sheet the two borders must sum to less than the side: on a side of
            // 16, borders of 8 and 8 fail. For a fixed sheet the added 1 lets them sum to the full
            // side.
            EXPECT_LT(b[1] + b[3], f->rect.h + (c.stretches ? 0 : 1)) << c.path;
        }
    }
}

TEST_F(GeneratedAssets, EveryIndexedSheetHasVisibleFramesInsideItsImage) {
    auto idx = index();
    int sheets = 0;
    for (const auto& e : idx["assets"]) {
        // Index entries without a frame count are not sheets and are skipped.
        if (!e.contains("frames")) continue;
        std::string path = e["path"];
        auto frames = sheet(path);
        EXPECT_EQ(frames.size(), e["frames"].get<size_t>()) << path;
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& f = *frames[i];
            const auto& r = f.rect;
            // The far edges are exclusive, so x + w may equal the texture width. A frame at x 32
            // and 32 wide fits a texture 64 wide.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= f.texture->width() &&
                        r.y + r.h <= f.texture->height())
                << path << " frame " << i;
            // The pivot is a fraction of the frame, from 0 to 1 on each axis, not a pixel
            // position.
            EXPECT_TRUE(f.pivot.x >= 0 && f.pivot.x <= 1 && f.pivot.y >= 0 && f.pivot.y <= 1) << path;
            EXPECT_TRUE(drawsSomething(f)) << path << " frame " << i << " is blank";
        }
        ++sheets;
    }
    // Without this the test would pass on an index that lists no sheets, since the loop would
    // check nothing.
    EXPECT_GT(sheets, 0);
}

TEST_F(GeneratedAssets, SoundsAndMusicDecodeAtTheirLengths) {
    // The last argument 0 keeps a driver already set in the environment. The variable has to be in
    // place before open(), when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(platform::Audio::shared().open());
    for (const char* name : SoundClass::NAMES) {
        auto clip = platform::AudioClip::load(std::string("Sound/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 3.0f) << name;
    }
    for (const auto& track : MusicClass::NAMED) {
        const char* name = track.name;
        auto clip = platform::AudioClip::load(std::string("Music/") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->length(), 30.0f) << name;
        EXPECT_LE(clip->length(), 90.0f) << name;
    }
    // The audio object is shared by the whole process, so the device opened here is closed again.
    platform::Audio::shared().close();
}

TEST_F(GeneratedAssets, TilesetsDescribeTheirSheetsAndShareTheRoleIds) {
    auto rolesText = Assets::readText("Maps/TileRoles");
    ASSERT_TRUE(rolesText);
    auto roles = nlohmann::json::parse(*rolesText);
    const int size = roles["tilesize"];
    for (const char* folder : {"Maps/MountainTown/", "Maps/Tavern/", "Maps/Sheriff/", "Maps/Lake/"}) {
        // Cuts the folder down to the map's name: "Maps/Tavern/" loses its first five characters
        // and the final slash, which leaves "Tavern" and the path "Maps/Tavern/TavernTileset".
        std::string map = std::string(folder).substr(5);
        map.pop_back();
        auto text = Assets::readText(std::string(folder) + map + "Tileset");
        ASSERT_TRUE(text) << folder;
        auto ts = nlohmann::json::parse(*text);
        std::string image = ts["image"];
        // The tileset names its image with an extension, while the texture is loaded by a path
        // without one.
        auto tex = platform::Texture::load(std::string(folder) + image.substr(0, image.rfind('.')));
        ASSERT_TRUE(tex) << folder;
        const int count = ts["tilecount"];
        EXPECT_EQ(ts["tilewidth"], size);
        EXPECT_EQ(ts["tileheight"], size);
        // The count must equal the whole cells that fit the image; the integer divisions drop a
        // partial row or column.
        EXPECT_EQ(count, (tex->width() / size) * (tex->height() / size)) << folder;
        for (const auto& t : ts["tiles"]) {
            const int id = t["id"];
            EXPECT_TRUE(id > 0 && id < count) << folder;
            // Each tileset is held against the one shared table, so a role has the same id in all
            // four. A type the table lacks yields null, which does not equal the id and fails.
            EXPECT_EQ(roles["roles"][t["type"].get<std::string>()], id) << folder;
            for (const auto& p : t["properties"]) {
                if (p["name"] == "switchtile") {
                    // A switch target may not be 0, the empty cell, whereas an animation frame
                    // below may.
                    EXPECT_TRUE(p["value"] > 0 && p["value"] < count);
                }
            }
            // A tile without an animation gets an empty array here and passes.
            for (const auto& f : t.value("animation", nlohmann::json::array())) {
                EXPECT_TRUE(f["tileid"] >= 0 && f["tileid"] < count) << folder;
                EXPECT_GT(f["duration"], 0);
            }
        }
        int opaque = 0;  // tile 0, the empty cell, must be fully transparent
        // Tile 0 is the first size by size block of the texture. Even a faint pixel counts, as any
        // alpha above 0 does.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += tex->pixel(x, y).a != 0;
        EXPECT_EQ(opaque, 0) << folder;
    }
}

TEST_F(GeneratedAssets, FontsAreCopied) {
    // Only the lookup is tested; the font itself is not opened here.
    EXPECT_TRUE(Assets::resolve("Fonts/DejaVuSans", AssetKind::Font));
    EXPECT_TRUE(Assets::resolve("Fonts/DejaVuSans-Bold", AssetKind::Font));
}

}  // namespace
