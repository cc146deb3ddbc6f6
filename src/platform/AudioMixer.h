#pragma once
// The mix of every voice into the output: one voice per audio source, playing a decoded clip or a
// stream at its own volume, each paused or going on at its own place. The audio device's thread
// runs the mix; under the headless backend the frame runs it, so the output follows frame time.
// Voices are changed under the device's lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDecode.h"

namespace platform {

class AudioMixer {
public:
    using Samples = std::vector<std::int16_t>;
    // Opens a stream at a sample; runs on the loader's thread for the device, else at once.
    using StreamOpener = std::function<void(int voice, std::uint64_t generation, const std::string& file, std::int64_t at)>;

    ~AudioMixer();

    // The device, at our rate in mono; SDL converts to the hardware's format. False, with the
    // reason, when there is none. Headless, the device is held paused and render() is called.
    bool openDevice(std::string& error);
    void closeDevice();
    void setDeviceRunning(bool on);
    bool hasDevice() const { return device_ != 0; }

    int addVoice();
    void removeVoice(int v);

    void playClip(int v, std::shared_ptr<const Samples> samples, bool loop, int volume);
    // A stream starting (or going on) at a sample; the voice is silent until its file is open.
    void playStream(int v, std::string file, bool loop, int volume, std::int64_t at, const StreamOpener& opener);
    // A paused stream lets go of its decoder and keeps its place.
    void pause(int v);
    void resume(int v, const StreamOpener& opener);
    void stop(int v);
    void setVolume(int v, int volume);
    bool playing(int v) const;
    std::int64_t position(int v) const;
    // Streams open now (playing voices and those whose file is being opened).
    int openStreams() const;

    // A stream opened for a voice; dropped when the voice was restarted or stopped since.
    void install(int v, std::uint64_t generation, std::unique_ptr<VorbisStream> stream, std::int64_t at);

    // The next `count` samples of the mix.
    void render(std::int16_t* out, int count);

private:
    struct Voice {
        enum class State : std::uint8_t { Idle, Playing, Paused };
        State state = State::Idle;
        bool used = false;
        bool loop = false;
        int volume = 128;
        std::shared_ptr<const Samples> samples;  // a decoded clip
        std::string file;                        // a streamed one
        std::unique_ptr<VorbisStream> stream;    // its decoder, while it plays
        std::uint64_t generation = 0;            // bumped at every start, so a late open is dropped
        std::int64_t position = 0;               // samples played
    };
    struct Lock {
        explicit Lock(const AudioMixer& m);
        ~Lock();
        const AudioMixer& mixer;
    };
    // What a stopped voice lets go of, freed by the caller once the lock is released, so the
    // mixing thread never waits on a decoder's close.
    struct Released {
        std::unique_ptr<VorbisStream> stream;
        std::shared_ptr<const Samples> samples;
    };
    // Stops a voice under the lock: idle, at its start, a late open of its track dropped.
    static Released silence(Voice& voice);
    static void callback(void* self, std::uint8_t* out, int bytes);
    void renderVoice(Voice& voice, std::int16_t* out, int count);
    Voice* at(int v);
    const Voice* at(int v) const;

    std::uint32_t device_ = 0;
    std::vector<std::unique_ptr<Voice>> voices_;
    std::vector<std::int16_t> scratch_;
};

}  // namespace platform
