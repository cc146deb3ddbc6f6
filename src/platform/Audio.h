#pragma once
// Sound through SDL2_mixer. Each AudioSource owns one mixer channel, so several sources (music
// tracks among them) can be paused at once, each at its own position. Clips are decoded into
// the mixer's format, 22.05 kHz mono like our generated files, so twenty tracks stay small.
// Under the headless backend nothing plays: every call is recorded and positions follow the
// frame time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

struct Mix_Chunk;

namespace platform {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // An .ogg or .wav by asset path without extension; nothing (and a log line) when missing.
    static std::shared_ptr<AudioClip> load(std::string_view assetPath);
    static std::shared_ptr<AudioClip> loadFile(const std::string& filePath, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    std::size_t bytes() const;                // decoded size

private:
    AudioClip() = default;
    friend class AudioSource;
    std::string name_;
    float length_ = 0.0f;
    Mix_Chunk* chunk_ = nullptr;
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

    // Headless: moves playing sources on by the frame time.
    static void advanceAll(float dt);

private:
    friend class Audio;
    int channel_ = -1;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool playing_ = false;
    float position_ = 0.0f;  // headless clock
    std::uint64_t startedTicks_ = 0;
    float startedAt_ = 0.0f;
};

// The audio device and, under the headless backend, the record of calls.
class Audio {
public:
    static Audio& shared();
    // Opens the mixer (false, with a log line, when there is no device).
    bool open();
    void close();
    bool isOpen() const { return open_; }
    // Headless: record instead of playing.
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    void record(std::string line);

    int outputRate() const { return rate_; }

private:
    friend class AudioSource;
    int claimChannel();
    void releaseChannel(int ch);
    bool open_ = false;
    bool recording_ = false;
    int rate_ = 0;
    std::vector<bool> channelsInUse_;
    std::vector<std::string> calls_;
    std::vector<AudioSource*> sources_;
};

}  // namespace platform
