#pragma once
// Sound through our own mixer on SDL's audio device. Each AudioSource owns one voice, so several
// sources (music tracks among them) can be paused at once, each at its own place. Clips are in the
// mixer's format, 22.05 kHz mono like our generated files. A sound effect is decoded whole when
// first needed: in the background once the first frame is shown, or at once when it is played
// before its turn. Music is streamed from its file as it plays: a playing track holds one decoder,
// a paused one only its place.
// Under the headless backend nothing reaches the device: every call is recorded and positions
// follow the frame time. With the device open the mix still runs there, frame by frame, and a test
// can keep what it makes.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioLoader.h"
#include "platform/AudioMixer.h"
#include "platform/Object.h"

namespace platform {

class AudioClip {
public:
    using Samples = AudioMixer::Samples;
    enum class Decoding { Whole, Streamed };

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // An .ogg or .wav by asset path without extension; nothing (and a log line) when missing.
    // Streamed is for Ogg Vorbis; a clip of another format is decoded whole all the same.
    static std::shared_ptr<AudioClip> load(std::string_view assetPath, Decoding decoding = Decoding::Whole);
    static std::shared_ptr<AudioClip> loadFile(const std::string& filePath, std::string name,
                                               Decoding decoding = Decoding::Whole);

    const std::string& name() const { return name_; }
    bool streamed() const { return streamed_; }
    // Seconds. A clip not yet decoded is decoded now, a streamed one's file read for its length;
    // 0 when loaded without a device or when it cannot be decoded.
    float length() const;
    // Decoded bytes held: none for a streamed clip or one not decoded yet.
    std::size_t bytes() const;
    bool decodedYet() const;

    // The samples of a whole clip: decoded on this thread now, unless they are already or the
    // loader is on them (then when it is done). Nothing for a streamed or silent clip, or one that
    // cannot be decoded (the reason is logged once, on the thread that plays it).
    std::shared_ptr<const Samples> decode() const;

private:
    AudioClip() = default;
    friend class AudioSource;
    void reportFailure() const;

    std::string name_, file_;
    bool streamed_ = false;
    bool silent_ = false;  // loaded without a device: stays silent

    enum class State : std::uint8_t { Pending, Decoding, Done };
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    mutable State state_ = State::Pending;
    mutable std::shared_ptr<const Samples> samples_;
    mutable std::string error_;  // why it could not be decoded, until logged
    mutable std::int64_t streamLength_ = -1;  // samples, once asked
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float v);
    // From the start, or from where a pause left it.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const;

    // Headless: moves playing sources on by the frame time, and the mix with them.
    static void advanceAll(float dt);

private:
    int mixerVolume() const;
    int channel_ = -1;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool playing_ = false;
    float position_ = 0.0f;  // headless clock
};

// The audio device, the mixer and the loader; under the headless backend, the record of calls.
class Audio {
public:
    static Audio& shared();
    ~Audio();
    // Opens the device (false, with a log line, when there is none).
    bool open();
    void close();
    bool isOpen() const { return open_; }
    // Headless: record instead of playing.
    void setRecording(bool on);
    bool recording() const { return recording_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void record(std::string line);

    // After every frame shown (the frame driver): from the first one on, clips decode in the
    // background.
    void frameShown();

    // Headless with the device open: keep the mix the frames make (a test listens to it).
    void keepOutput(bool on) { keepOutput_ = on; }
    const std::vector<std::int16_t>& output() const { return output_; }
    void clearOutput() { output_.clear(); }

    // Music decoders open now.
    int openStreams() const { return mixer_.openStreams(); }

private:
    friend class AudioSource;
    friend class AudioClip;
    Audio() = default;
    AudioMixer::StreamOpener streamOpener();
    void renderFrame(float dt);
    bool live() const { return open_ && !recording_; }

    bool open_ = false;
    bool recording_ = false;
    std::vector<std::string> calls_;
    std::vector<AudioSource*> sources_;
    AudioMixer mixer_;
    AudioLoader loader_{mixer_};
    bool framesShown_ = false;
    double frameClock_ = 0.0;
    std::int64_t rendered_ = 0;
    bool keepOutput_ = false;
    std::vector<std::int16_t> output_;
    std::vector<std::int16_t> piece_;
};

}  // namespace platform
