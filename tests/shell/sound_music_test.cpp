// The sound bank and the music table: bounds, the battle rotation, pausing and resuming tracks.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"

namespace {

namespace fs = std::filesystem;

// A second of 8-bit mono silence as a WAV file.
void WriteWav(const fs::path& path) {
    // The folder is made first because an ofstream creates a missing file but not a missing
    // folder.
    fs::create_directories(path.parent_path());
    const std::uint32_t rate = 8000, samples = 8000;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte prefix: 36 bytes of remaining headers plus 8000
    // samples gives 8036. The helpers write the numbers as they lie in memory, so the file is
    // correct on a little-endian machine.
    u32(36 + samples);
    f.write("WAVEfmt ", 8);
    // The 16-byte format block follows in fixed order: PCM, one channel, sample rate, bytes per
    // second, bytes per frame, bits per sample. With one byte per frame, the two rates are equal.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    f.write("data", 4);
    u32(samples);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    const std::vector<char> silence(samples, static_cast<char>(128));
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        // One folder per process: ctest runs the cases of this suite in parallel.
        root = fs::temp_directory_path() / ("hf_shell_audio_" + std::to_string(::getpid()));
        WriteWav(root / "Sound" / "Confirm.wav");
        // These three tracks and Confirm are the files on disk; a request for another name ends in
        // a "not found" log line, which some tests look for.
        for (int slot : {8, 9, 11}) WriteWav(root / "Music" / (std::string(MusicClass::NAMED[slot].name) + ".wav"));
        platform::Assets::setRoot(root.string());
        platform::Audio::shared().setRecording(true);
        platform::Scene::setCurrent(&scene);
        sound = &scene.create("Sound").add<SoundClass>();
        music = &scene.create("Music").add<MusicClass>();
    }
    void TearDown() override {
        // The scene holds both components, so sound and music must not be used after this. It is
        // emptied while it is still the current scene.
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
        fs::remove_all(root);
    }
    // Slot is used unchecked and the source is dereferenced, so pass a slot inside the table that
    // has a source.
    platform::AudioSource& Track(int slot) { return *music->Tracks[static_cast<std::size_t>(slot)].Music; }

    platform::Log::Capture log;
    fs::path root;
    platform::Scene scene;
    SoundClass* sound = nullptr;
    MusicClass* music = nullptr;
};

TEST_F(AudioTest, SoundBankLoadsOnceAndPlaysOnlyItsIds) {
    sound->Play(12);  // before Init: nothing
    sound->Init();
    EXPECT_TRUE(log.contains("Sound Initialized"));
    EXPECT_TRUE(log.contains("LoadSound AbilityUp not found"));
    EXPECT_FALSE(log.contains("LoadSound Confirm not found"));
    sound->Init();  // a second Init changes nothing
    // Two Inits leave 58 sources; a second Init that built them again would give 116.
    EXPECT_EQ(scene.find("Sound")->getAllInChildren<platform::AudioSource>().size(), 58u);

    // The ids lie just below the table, just past the last loaded sound (57), and far beyond.
    for (int id : {-1, 58, 99, 100, 1000}) sound->Play(id);
    for (int i = 0; i < SoundClass::LOADED; ++i) EXPECT_FALSE(sound->Sounds[static_cast<std::size_t>(i)]->isPlaying());
    for (int i = SoundClass::LOADED; i < SoundClass::SLOTS; ++i) EXPECT_EQ(sound->Sounds[static_cast<std::size_t>(i)], nullptr);

    sound->Play(12);
    // Moves 0.3 s into the one-second clip, so a second Play that was ignored would leave the time
    // at 0.3 and not 0.
    platform::AudioSource::advanceAll(0.3f);
    sound->Play(12);  // restarts rather than overlapping
    EXPECT_TRUE(sound->Sounds[12]->isPlaying());
    EXPECT_FLOAT_EQ(sound->Sounds[12]->time(), 0.0f);

    sound->SetVolume(0.25f);
    // Sound 57 has no file here, yet its source still takes the volume.
    EXPECT_FLOAT_EQ(sound->Sounds[57]->volume(), 0.25f);
}

TEST_F(AudioTest, BattleRequestsRotateThroughThreeTracks) {
    music->Init();
    std::vector<int> played;
    // The played order repeats after four requests (1, 2, 3, 1), so track 1 comes twice in a row
    // where rounds meet. Eleven requests cover two whole rounds and three more.
    for (int i = 0; i < 11; ++i) {
        music->Play(1, true);
        played.push_back(music->musicplaying);
    }
    EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 1, 1, 2, 3, 1, 1, 2, 3}));
    EXPECT_TRUE(log.contains("Music.PLay 3"));
}

TEST_F(AudioTest, SlotsOutsideTheTableAreIgnored) {
    music->Init();
    // Track 9 is started first so that a rejected slot has something it could wrongly replace.
    music->Play(9, true);
    for (int slot : {-1, 30, 31, 1000}) {
        music->Play(slot, true);
        EXPECT_EQ(music->musicplaying, 9) << slot;
    }
    EXPECT_TRUE(Track(9).isPlaying());

    music->Play(25, false);  // an unnamed slot inside the table still takes over, silently
    EXPECT_TRUE(log.contains("LoadMusic  not found"));
    EXPECT_EQ(music->musicplaying, 25);
    EXPECT_TRUE(Track(9).isPaused());
}

TEST_F(AudioTest, APausingTrackResumesWhereItStopped) {
    music->Init();
    music->Play(9, false);
    platform::AudioSource::advanceAll(0.4f);
    // With false, the outgoing track is paused and keeps its position; with true, as in the next
    // test, it is stopped.
    music->Play(11, false);
    EXPECT_TRUE(Track(9).isPaused());
    EXPECT_TRUE(Track(11).isPlaying());

    music->Play(9, false);
    EXPECT_TRUE(Track(11).isPaused());
    EXPECT_TRUE(Track(9).isPlaying());
    EXPECT_NEAR(Track(9).time(), 0.4f, 1e-3f);
    EXPECT_TRUE(Track(9).loop);
}

TEST_F(AudioTest, AForcedStopAndATrackWithoutPauseStartOver) {
    music->Init();
    music->Play(9, false);
    platform::AudioSource::advanceAll(0.4f);
    music->Play(11, true);
    EXPECT_FALSE(Track(9).isPaused());
    EXPECT_FALSE(Track(9).isPlaying());
    music->Play(9, false);
    EXPECT_NEAR(Track(9).time(), 0.0f, 1e-3f);

    // Slot 8 is left with false too, yet it ends up stopped: the slot decides as well as the
    // argument.
    music->Play(8, false);
    platform::AudioSource::advanceAll(0.4f);
    music->Play(9, false);
    EXPECT_FALSE(Track(8).isPaused());  // slot 8 is never paused
    EXPECT_FALSE(Track(8).isPlaying());
}

TEST_F(AudioTest, VolumeSetBeforeLoadingReachesLaterTracks) {
    music->Init();
    music->Stop(true);  // nothing plays: no change
    EXPECT_EQ(music->musicplaying, -1);
    // Slot 8 has not been requested yet, so 0.3 must be remembered and applied when it starts. The
    // later 0.6 must reach the track already playing.
    music->SetVolume(0.3f);
    music->Play(8, false);
    EXPECT_FLOAT_EQ(Track(8).volume(), 0.3f);
    music->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(Track(8).volume(), 0.6f);

    music->Play(9, false);
    // Track 9 has just started and is not paused, but this call stops it as well. As musicplaying
    // stays 9, that field alone does not tell whether a track is sounding.
    music->StopAllPausedTracks();
    EXPECT_FALSE(Track(9).isPlaying());
    EXPECT_EQ(music->musicplaying, 9);  // unchanged
}

}  // namespace
