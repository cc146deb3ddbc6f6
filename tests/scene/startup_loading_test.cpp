// What the game loads before its first frame: nothing that frame does not show. Sounds wait for the
// background loader, the menu's music streams, and the unit sheets wait until a screen shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "battlefield/MapUnitGFXEngine.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "shell/CharSelectScreen.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

class StartUpLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // The device open, so sounds could be decoded at once if start-up asked for them.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::Audio::shared().setRecording(true);
        ASSERT_TRUE(platform::Audio::shared().open());
        game = std::make_unique<HeadlessGame>();
    }
    void TearDown() override {
        game.reset();
        platform::Audio::shared().close();
    }
    MapUnitGFXEngine& sheets() { return *MapEngine::Ptr_MapUnitGFXEngine; }
    // Unit sheet slots whose picture is decoded.
    std::set<int> DecodedSheets() {
        std::set<int> out;
        for (int i = 0; i < sheets().SlotCount(); ++i) {
            if (sheets().GetPortrait(i) && sheets().GetPortrait(i)->texture->decoded()) out.insert(i);
        }
        return out;
    }
    // Slots whose sheet an image shown under this window draws.
    std::set<int> ShownSheets(const platform::Object& window) {
        std::set<int> out;
        for (const auto* image : window.getAllInChildren<platform::Image>()) {
            if (!image->object().activeInHierarchy() || !image->sprite) continue;
            for (int i = 0; i < sheets().SlotCount(); ++i) {
                if (sheets().GetPortrait(i) && sheets().GetPortrait(i)->texture == image->sprite->texture) out.insert(i);
            }
        }
        return out;
    }
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(StartUpLoading, NothingIsDecodedBeforeTheFirstFrameAndTheMenuDecodesOnlyWhatItShows) {
    platform::Log::Capture log;
    const auto decodedAtStart = platform::Texture::fileDecodes();
    game->scene.step(1.0f / 60.0f);  // start-up, before anything is drawn
    GameEngine& root = *GameEngine::Ptr_GameEngine;
    EXPECT_EQ(platform::Texture::fileDecodes(), decodedAtStart);
    for (int i = 0; i < SoundClass::LOADED; ++i) {
        const auto& clip = root.Sound->Sounds[static_cast<std::size_t>(i)]->clip;
        ASSERT_TRUE(clip) << SoundClass::NAMES[static_cast<std::size_t>(i)];
        EXPECT_FALSE(clip->decodedYet()) << clip->name();
    }
    const auto& menuTrack = root.Music->Tracks[8].Music->clip;
    ASSERT_TRUE(menuTrack);
    EXPECT_TRUE(menuTrack->streamed());
    EXPECT_EQ(menuTrack->bytes(), 0u);
    // The registry still reports every sheet with its frames.
    EXPECT_TRUE(log.contains("LoadSpriteSheet Loading Humans/533124 in slot 0 frame count 57"));
    EXPECT_TRUE(log.contains("LoadSpriteSheet Loading Humans/063322 in slot 23 frame count 57"));

    game->Frames(1);  // the menu drawn, with its row of figures
    EXPECT_GT(platform::Texture::fileDecodes(), decodedAtStart);
    const std::set<int> onTheMenu = ShownSheets(*GameEngine::Ptr_MenuControl->Window_MainMenu);
    EXPECT_EQ(onTheMenu.size(), 5u);
    EXPECT_EQ(DecodedSheets(), onTheMenu);

    // Class select shows the first class's figure: its sheet, and only it, is decoded now.
    ASSERT_TRUE(game->Press("Btn_NewGame"));
    const UnitClassLUTClass& table = *GameEngine::Ptr_UnitTemplates;
    auto& select = *GameEngine::Ptr_MenuControl->Window_Class_Select->get<CharSelectScreen>();
    const int graphic = table.Row(table.FindClass(select.GetClasses().at(0))).playergraphic;
    std::set<int> expected = onTheMenu;
    expected.insert(graphic);
    EXPECT_EQ(DecodedSheets(), expected);
    EXPECT_EQ(select.Ptr_Sprite->get<platform::Image>()->sprite, sheets().GetUnitFrames(graphic)->at(0));
}

}  // namespace
