#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "PresentationFixture.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"

using namespace hftest;

namespace {

// A silent mono 16-bit WAV of the given length at 22050 Hz.
void writeWav(const std::filesystem::path& p, float seconds) {
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2);
    u16(2); u16(16); f.write("data", 4); u32(bytes);
    std::string zeros(bytes, '\0');
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        std::filesystem::create_directories(root / "Music");
        writeWav(root / "Music" / "Town.wav", 3.0f);
        writeWav(root / "Music" / "Battle.wav", 1.0f);
        Assets::setRoot(root.string());
        // Decoding needs the mixer; the headless backend still only records.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(Audio::shared().open());
        Audio::shared().clearCalls();
    }
    void TearDown() override {
        Audio::shared().close();
        Assets::setRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        PresentationTest::TearDown();
    }
    AudioSource& source(const char* track) {
        Object& o = scene.create(track);
        auto& s = o.add<AudioSource>();
        s.clip = AudioClip::load(std::string("Music/") + track);
        return s;
    }
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("hf_audio_" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(AudioTest, MusicSourcesResumeFromTheirOwnPausePositions) {
    AudioSource& town = source("Town");
    AudioSource& battle = source("Battle");
    ASSERT_TRUE(town.clip);
    EXPECT_NEAR(town.clip->length(), 3.0f, 0.01f);

    town.play();
    frame(5);  // 0.5 s
    town.pause();
    battle.play();
    frame(3);
    battle.pause();
    frame(4);
    EXPECT_FALSE(town.isPlaying());
    EXPECT_NEAR(town.time(), 0.5f, 1e-4f);
    EXPECT_NEAR(battle.time(), 0.3f, 1e-4f);

    town.play();
    frame(2);
    EXPECT_TRUE(town.isPlaying());
    EXPECT_NEAR(town.time(), 0.7f, 1e-4f);
    EXPECT_NEAR(battle.time(), 0.3f, 1e-4f);

    // Stop forgets the place: the next play starts over.
    town.stop();
    town.play();
    EXPECT_NEAR(town.time(), 0.0f, 1e-4f);

    EXPECT_EQ(Audio::shared().calls(), (std::vector<std::string>{"play Music/Town", "pause Music/Town at 0.5",
                                                                 "play Music/Battle", "pause Music/Battle at 0.3",
                                                                 "resume Music/Town at 0.5", "stop Music/Town",
                                                                 "play Music/Town"}));
}

TEST_F(AudioTest, AClipPlayedOnceEndsAndALoopGoesOn) {
    AudioSource& once = source("Battle");
    AudioSource& looped = source("Battle");
    looped.loop = true;
    once.play();
    looped.play();
    frame(12);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.2f, 1e-3f);
    looped.setVolume(1.5f);
    EXPECT_EQ(looped.volume(), 1.0f);
}

TEST_F(AudioTest, MissingClipYieldsNothingAndALogLine) {
    Log::Capture log;
    EXPECT_EQ(AudioClip::load("Music/NoSuchTrack"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    AudioSource& s = source("NoSuchTrack");
    s.play();  // no clip: nothing happens
    EXPECT_FALSE(s.isPlaying());
}
