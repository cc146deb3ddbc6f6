/*
 * Checks how asset names without an extension become files under a root, which names are refused,
 * and how sprite sheet sidecars are read. The fixture points Assets at a folder of small samples,
 * while the last test parses JSON text directly and needs no files. Failures come back as an empty
 * optional, with the reason in the log or in an error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Assets.h"
#include "platform/Log.h"

using namespace platform;

namespace {

const std::string kRoot = std::string(HF_FIXTURE_DIR) + "/assets_core";

// Root and echo are shared by the process, so TearDown resets them. With echo off, Log::Capture
// still sees the lines that the tests look for.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::setRoot(kRoot);
        Log::setEcho(false);
    }
    void TearDown() override {
        Assets::setRoot("");
        Log::setEcho(true);
    }
};

}  // namespace

TEST_F(AssetsTest, ResolvesEachKindByItsOwnExtensions) {
    struct Case {
        const char* path;
        AssetKind kind;
        const char* file;  // relative to the root; nullptr: not found
    };
    // The kind picks the file: Maps/Lake/Lake is a .json as text and a .png as a texture.
    // Sound/Click exists as a sound, yet asking for it as text finds nothing.
    for (Case c : {Case{"notes", AssetKind::Text, "notes.txt"},
                   Case{"Maps/Lake/Lake", AssetKind::Text, "Maps/Lake/Lake.json"},
                   Case{"Maps/Lake/Lake", AssetKind::Texture, "Maps/Lake/Lake.png"},
                   Case{"Sheets/Hero", AssetKind::SpriteSheet, "Sheets/Hero.png"},
                   Case{"Sheets/Lonely", AssetKind::Texture, "Sheets/Lonely.png"},
                   Case{"Sheets/Lonely", AssetKind::SpriteSheet, nullptr},  // no sidecar
                   Case{"Sound/Click", AssetKind::AudioClip, "Sound/Click.ogg"},
                   Case{"Sound/Bell", AssetKind::AudioClip, "Sound/Bell.wav"},
                   Case{"Fonts/Plain", AssetKind::Font, "Fonts/Plain.ttf"},
                   Case{"Sound/Click", AssetKind::Text, nullptr},
                   Case{"Sound/Nothing", AssetKind::AudioClip, nullptr}}) {
        auto found = Assets::resolve(c.path, c.kind);
        // Kept apart because a null file name cannot be joined to the root.
        if (c.file == nullptr) {
            EXPECT_EQ(found, std::nullopt) << c.path;
        } else {
            EXPECT_EQ(found, kRoot + "/" + c.file) << c.path;
        }
    }
}

TEST_F(AssetsTest, MissingAndRefusedPathsYieldNothingAndALogLine) {
    {
        // Each capture has its own scope, so a line logged for one path cannot satisfy the check
        // for another.
        Log::Capture log;
        EXPECT_EQ(Assets::resolve("Sound/Nothing", AssetKind::AudioClip), std::nullopt);
        EXPECT_TRUE(log.contains("missing")) << "missing asset";
    }
    // Names are judged by their form, not by whether a file is there: Maps/../notes and ./notes
    // would both lead to the existing notes.txt and are still refused.
    for (const char* bad : {"../assets_core/notes", "Maps/../notes", "..", "/etc/passwd", "Maps\\Lake\\Lake",
                            "", "Maps//Lake/Lake", "Maps/Lake/", "./notes"}) {
        Log::Capture log;
        EXPECT_FALSE(Assets::acceptable(bad)) << bad;
        EXPECT_EQ(Assets::resolve(bad, AssetKind::Text), std::nullopt) << bad;
        EXPECT_TRUE(log.contains("refused")) << bad;
    }
    EXPECT_TRUE(Assets::acceptable("Maps/Lake/Lake"));
    EXPECT_TRUE(Assets::acceptable("a..b"));  // dots inside a name are fine
}

TEST_F(AssetsTest, ReadsTextAndSheetSidecars) {
    // The text comes back untrimmed, with its final newline.
    EXPECT_EQ(Assets::readText("notes"), "hello\n");
    auto sheet = loadSheetInfo("Sheets/Hero");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->ppu, 32.0f);
    ASSERT_EQ(sheet->frames.size(), 2u);
    const auto& f0 = sheet->frames[0];
    EXPECT_EQ((std::array<int, 4>{f0.x, f0.y, f0.w, f0.h}), (std::array<int, 4>{0, 0, 32, 48}));
    EXPECT_EQ(f0.pivot, Vector2(0.5f, 0.25f));
    EXPECT_EQ(f0.border, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sheet->frames[1].x, 32);
    EXPECT_EQ(sheet->frames[1].pivot, Vector2(0.0f, 1.0f));
    EXPECT_EQ(sheet->frames[1].border, (std::array<int, 4>{2, 3, 4, 5}));
    Log::Capture log;
    // A damaged sidecar gives no sheet at all and is logged as damaged, not as missing.
    EXPECT_EQ(loadSheetInfo("Sheets/Broken"), std::nullopt);
    EXPECT_TRUE(log.contains("damaged"));
}

TEST(SheetInfo, RefusesDamagedSidecars) {
    std::string error;
    // Only the rectangle is given, so the checks below pin the defaults: 20 pixels per unit and a
    // centred pivot.
    auto plain = parseSheetInfo(R"({"frames": [{"x": 1, "y": 2, "w": 3, "h": 4}]})", error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->ppu, 20.0f);
    EXPECT_EQ(plain->frames[0].pivot, Vector2(0.5f, 0.5f));
    // From the outside in: text that is not an object, frames absent or not a list, a zero scale,
    // then single frames with a zero, absent or fractional measure, a short pivot, and a short or
    // negative border.
    for (const char* bad : {"", "[]", "{}", R"({"frames": 3})", R"({"ppu": 0, "frames": []})",
                            R"({"frames": [{"x": 0, "y": 0, "w": 0, "h": 4}]})",
                            R"({"frames": [{"x": 0, "y": 0, "w": 1}]})",
                            R"({"frames": [{"x": 0.5, "y": 0, "w": 1, "h": 1}]})",
                            R"({"frames": [{"x": 0, "y": 0, "w": 1, "h": 1, "pivot": [0.5]}]})",
                            R"({"frames": [{"x": 0, "y": 0, "w": 1, "h": 1, "border": [1, 2, 3]}]})",
                            R"({"frames": [{"x": 0, "y": 0, "w": 1, "h": 1, "border": [1, 2, 3, -1]}]})"}) {
        // Cleared each time, or a message left by the case before would pass the check that this
        // one gave a reason.
        error.clear();
        EXPECT_EQ(parseSheetInfo(bad, error), std::nullopt) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}
