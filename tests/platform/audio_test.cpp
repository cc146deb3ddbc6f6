/*
 * Checks a source's play, pause, resume and stop states, the exact samples that reach the output,
 * and playback on the device's own thread. The fixture writes two silent WAV files, points the
 * asset root at them and opens the one shared Audio object. Time is stepped by hand with frame(),
 * after which a test reads back the recorded calls or samples; the live test turns recording off
 * and polls instead. Because Audio outlives a test, a switch changed in one is put back before its
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL.h>

#include "PresentationFixture.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Log.h"

using namespace hftest;

namespace {

// A silent mono 16-bit WAV of the given length at 22050 Hz.
void writeWav(const std::filesystem::path& p, float seconds) {
    // Two bytes per sample and one channel: 3.0 s gives 66150 samples and 132300 bytes of data.
    const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 36 bytes of header plus the data.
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
        // Tests compare the whole call list, so it must start empty.
        Audio::shared().clearCalls();
    }
    void TearDown() override {
        Audio::shared().close();
        Assets::setRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        PresentationTest::TearDown();
    }
    // The clip stays null when the track has no file. The reference points at a component of the
    // new object, so it is good only while that object lives.
    AudioSource& source(const char* track) {
        Object& o = scene.create(track);
        auto& s = o.add<AudioSource>();
        s.clip = AudioClip::load(std::string("Music/") + track);
        return s;
    }
    // The process id keeps test processes that run side by side out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("hf_audio_" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(AudioTest, MusicSourcesResumeFromTheirOwnPausePositions) {
    AudioSource& town = source("Town");
    AudioSource& battle = source("Battle");
    ASSERT_TRUE(town.clip);
    EXPECT_NEAR(town.clip->length(), 3.0f, 0.01f);

    // One frame is 0.1 s. Town runs 5 frames to 0.5, Battle then 3 frames to 0.3, and the 4 frames
    // with both paused must move neither.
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

    // play() is recorded as a resume after a pause and as a play after a stop, so the list also
    // shows which of the two took place.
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
    // 12 frames are 1.2 s against a clip of 1.0 s: the single play has ended, and the loop has
    // wrapped round to 0.2.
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

namespace {

const std::string kMenuTrack = std::string(HF_TEST_ASSET_DIR) + "/Music/9_ZK3_Main_Title_8bit_Developed_EDITED.ogg";

// Both ends are cut to the vector's size, so a window past the end gives fewer samples or none:
// from 8, count 5 of 10 samples gives the last 2. A recording that is too short then shows up as
// unequal vectors.
std::vector<std::int16_t> Slice(const std::vector<std::int16_t>& v, std::size_t from, std::size_t count) {
    from = std::min(from, v.size());
    return {v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(std::min(v.size(), from + count))};
}

std::vector<std::int16_t> Joined(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Plays its clip in its first frame, before any frame was shown.
struct PlayOnStart : Behaviour {
    // Must be set before the first frame, since Start() uses it unchecked.
    AudioSource* source = nullptr;
    void Start() override { source->play(); }
};

}  // namespace

// The whole decode is what the sound effects use, and sample for sample what the mixer library
// the game used before made of our files; the stream must match it exactly.
TEST_F(AudioTest, AStreamedTrackPlaysTheSamplesOfTheWholeDecodedOneThroughAPauseAndAResume) {
    const auto whole = AudioClip::loadFile(kMenuTrack, "whole")->decode();
    ASSERT_TRUE(whole);
    AudioSource& track = scene.create("Music").add<AudioSource>();
    track.clip = AudioClip::loadFile(kMenuTrack, "Music/Menu", AudioClip::Decoding::Streamed);
    ASSERT_TRUE(track.clip->streamed());
    EXPECT_NEAR(track.clip->length(), static_cast<float>(whole->size()) / 22050.0f, 1e-3f);
    Audio& audio = Audio::shared();
    audio.keepOutput(true);
    // Drops earlier samples, so that index 0 of the output is the track's first sample.
    audio.clearOutput();
    track.loop = true;
    track.play();
    EXPECT_EQ(audio.openStreams(), 1);
    frame(25);  // 2.5 s
    // The output's size serves as a mark: 25 frames give about 55125 samples, and the 3 paused
    // frames add about 6615 more.
    const std::size_t played = audio.output().size();
    track.pause();
    EXPECT_EQ(audio.openStreams(), 0) << "a paused track keeps its place, not its decoder";
    frame(3);
    const std::size_t paused = audio.output().size();
    track.play();
    frame(25);
    audio.keepOutput(false);
    const std::vector<std::int16_t>& out = audio.output();
    EXPECT_EQ(out.size(), paused + played);
    EXPECT_NEAR(static_cast<double>(played), 2.5 * 22050, 1.0);
    // Three stretches: the track from its start, silence for the pause, then the track from the
    // sample where it was paused. A resume that lost or repeated even one sample would shift the
    // whole last stretch.
    EXPECT_EQ(Slice(out, 0, played), Slice(*whole, 0, played));
    EXPECT_EQ(Slice(out, played, paused - played), std::vector<std::int16_t>(paused - played, 0));
    EXPECT_EQ(Slice(out, paused, out.size() - paused), Slice(*whole, played, out.size() - paused));
    EXPECT_EQ(audio.calls(), (std::vector<std::string>{"play Music/Menu", "pause Music/Menu at 2.5", "resume Music/Menu at 2.5"}));
    audio.clearOutput();
}

TEST_F(AudioTest, AStreamedLoopComesRoundToItsFirstSampleAndATrackPlayedOnceEnds) {
    const auto whole = AudioClip::loadFile(kMenuTrack, "whole")->decode();
    ASSERT_TRUE(whole);
    const std::size_t length = whole->size();
    AudioSource& track = scene.create("Music").add<AudioSource>();
    track.clip = AudioClip::loadFile(kMenuTrack, "Music/Menu", AudioClip::Decoding::Streamed);
    Audio& audio = Audio::shared();
    backend.setFrameTime(0.25f);
    audio.keepOutput(true);
    audio.clearOutput();
    track.loop = true;
    track.play();
    while (audio.output().size() < length + 2000) frame();
    EXPECT_TRUE(track.isPlaying());
    // A window of 4000 samples over the seam: the track's last 2000, then its first 2000 with no
    // gap between.
    EXPECT_EQ(Slice(audio.output(), length - 2000, 4000), Joined(Slice(*whole, length - 2000, 2000), Slice(*whole, 0, 2000)));

    track.stop();
    track.loop = false;
    audio.clearOutput();
    track.play();
    while (audio.output().size() < length + 2000) frame();
    EXPECT_FALSE(track.isPlaying());
    EXPECT_EQ(Slice(audio.output(), length - 2000, 4000), Joined(Slice(*whole, length - 2000, 2000), std::vector<std::int16_t>(2000, 0)));
    EXPECT_EQ(audio.openStreams(), 0) << "an ended track lets go of its decoder";
    audio.keepOutput(false);
    audio.clearOutput();
}

TEST_F(AudioTest, ASoundIsDecodedNeitherAtLoadNorBeforeTheFirstFrameAndPlayedBeforeItsTurnIsHeardAtOnce) {
    const std::string dir = std::string(HF_TEST_ASSET_DIR) + "/Sound/";
    auto confirm = AudioClip::loadFile(dir + "Confirm.ogg", "Sound/Confirm");
    std::vector<std::shared_ptr<AudioClip>> later;
    for (const char* name : {"Coins", "Error", "Heal", "LevelUp"}) later.push_back(AudioClip::loadFile(dir + name + ".ogg", name));
    EXPECT_FALSE(confirm->decodedYet());
    for (const auto& c : later) EXPECT_FALSE(c->decodedYet()) << c->name();

    AudioSource& click = scene.create("Sound").add<AudioSource>();
    click.clip = confirm;
    scene.create("Player").add<PlayOnStart>().source = &click;
    Audio& audio = Audio::shared();
    audio.keepOutput(true);
    audio.clearOutput();
    frame();  // plays the click: decoded there and then
    const auto samples = confirm->decode();
    ASSERT_TRUE(samples);
    // Slice cuts to the clip's length, so this holds only if the click fills the frame's output
    // from its very first sample, with no silence ahead of it.
    EXPECT_EQ(audio.output(), Slice(*samples, 0, audio.output().size()));
    EXPECT_GT(audio.output().size(), 300u);
    audio.keepOutput(false);
    audio.clearOutput();

    // Once a frame is shown the rest decode in the background, without being played.
    for (int waited = 0; waited < 400 && !std::all_of(later.begin(), later.end(), [](auto& c) { return c->decodedYet(); }); ++waited)
        SDL_Delay(5);
    // The wait is bounded at 400 turns of 5 ms, about 2 s; a clip still not decoded by then is
    // named here.
    for (const auto& c : later) {
        EXPECT_TRUE(c->decodedYet()) << c->name();
        EXPECT_GT(c->bytes(), 0u) << c->name();
    }
}

// The device's own thread plays: a streamed track opens on the loader's thread, moves on in real
// time, holds its place while paused and goes on from there.
TEST_F(AudioTest, PlayedLiveATrackMovesOnAndAPauseHoldsItsPlace) {
    Audio& audio = Audio::shared();
    // Switched back on at the end, because the tests that step frames read recorded calls.
    audio.setRecording(false);
    AudioSource& track = scene.create("Music").add<AudioSource>();
    track.clip = AudioClip::loadFile(kMenuTrack, "Music/Menu", AudioClip::Decoding::Streamed);
    track.loop = true;
    track.play();
    // Polls for at most 400 turns of 5 ms. The closing done() looks again after the last wait, so
    // a condition met just then still counts.
    auto waitFor = [](auto done) {
        for (int i = 0; i < 400 && !done(); ++i) SDL_Delay(5);
        return done();
    };
    EXPECT_TRUE(waitFor([&] { return track.time() > 0.2f; })) << "still at " << track.time();
    EXPECT_TRUE(track.isPlaying());
    EXPECT_EQ(audio.openStreams(), 1);
    track.pause();
    // Read after the pause, so the exact comparison 100 ms later catches any drift.
    const float at = track.time();
    SDL_Delay(100);
    EXPECT_EQ(track.time(), at);
    EXPECT_EQ(audio.openStreams(), 0);
    track.play();
    EXPECT_TRUE(waitFor([&] { return track.time() > at + 0.1f; })) << "still at " << track.time();
    EXPECT_GE(Audio::shared().openStreams(), 1);
    track.stop();
    EXPECT_FALSE(track.isPlaying());
    audio.setRecording(true);
}
