#pragma once
// Decoding off the frame: one thread that opens the streams the mixer asks for (at their place,
// so a track switch or a resume never waits on a file) and, once the first frame is shown,
// decodes the clips loaded so far one after the other. It only decodes: it never logs, and what
// it makes is handed over under a lock, so the game itself stays on one thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

class AudioClip;
class AudioMixer;

class AudioLoader {
public:
    explicit AudioLoader(AudioMixer& mixer) : mixer_(mixer) {}
    ~AudioLoader() { stop(); }
    AudioLoader(const AudioLoader&) = delete;
    AudioLoader& operator=(const AudioLoader&) = delete;

    // Opens a stream for a voice and seeks it to `at`, then hands it to the mixer.
    void openStream(int voice, std::uint64_t generation, std::string file, std::int64_t at);
    // A clip to decode in the background, in turn.
    void decodeLater(const std::shared_ptr<AudioClip>& clip);
    // Clips start decoding from now on (the first frame is shown).
    void beginBackground();
    // Ends the thread; work not begun is dropped, and clips wait for a first frame again.
    void stop();
    // Files that could not be opened as streams since the last call.
    std::deque<std::string> takeFailures();

private:
    struct StreamJob {
        int voice;
        std::uint64_t generation;
        std::string file;
        std::int64_t at;
    };
    void run();
    void ensureThread();

    AudioMixer& mixer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<StreamJob> streams_;
    std::deque<std::weak_ptr<AudioClip>> clips_;
    std::deque<std::string> failures_;
    bool background_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
