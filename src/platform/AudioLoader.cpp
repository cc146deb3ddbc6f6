/*
 * Runs one worker thread over two queues: music streams to open and install in the mixer, and
 * clips to decode ahead of their first play. Queues and flags are guarded by mutex_, which the
 * worker releases during file work so that callers are not held up. A stream request starts the
 * thread at once, while clips wait for beginBackground. After stop, a new request starts a fresh
 * thread.
 */
#include "platform/AudioLoader.h"

#include "platform/Audio.h"
#include "platform/AudioMixer.h"

namespace platform {

// Call with mutex_ held. stopping_ must be cleared first, or a thread started after stop would
// return at once.
void AudioLoader::ensureThread() {
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
    }
}

void AudioLoader::openStream(int voice, std::uint64_t generation, std::string file, std::int64_t at) {
    std::lock_guard lock(mutex_);
    ensureThread();
    streams_.push_back({voice, generation, std::move(file), at});
    wake_.notify_one();
}

void AudioLoader::decodeLater(const std::shared_ptr<AudioClip>& clip) {
    std::lock_guard lock(mutex_);
    // Before the first frame nothing is decoded: clips gone since then leave the queue.
    if (!background_ && clips_.size() >= 256) std::erase_if(clips_, [](const auto& c) { return c.expired(); });
    // The queue does not keep the clip alive; run skips one that has gone by its turn.
    clips_.push_back(clip);
    if (background_) {
        ensureThread();
        wake_.notify_one();
    }
}

void AudioLoader::beginBackground() {
    std::lock_guard lock(mutex_);
    if (background_) return;
    background_ = true;
    if (!clips_.empty()) {
        ensureThread();
        wake_.notify_one();
    }
}

void AudioLoader::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        background_ = false;
        streams_.clear();
        clips_.clear();
        wake_.notify_one();
    }
    // Joined outside the lock, because the worker needs mutex_ to see stopping_. A job already
    // under way finishes first.
    if (thread_.joinable()) thread_.join();
}

std::deque<std::string> AudioLoader::takeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void AudioLoader::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !streams_.empty() || (background_ && !clips_.empty()); });
        if (stopping_) return;
        // Music first: a player hears a late track, a clip waits for its first play anyway.
        if (!streams_.empty()) {
            StreamJob job = std::move(streams_.front());
            streams_.pop_front();
            lock.unlock();
            std::string error;
            auto stream = VorbisStream::open(job.file, error);
            const bool ok = stream && (job.at == 0 || stream->seek(job.at));
            if (ok) mixer_.install(job.voice, job.generation, std::move(stream), job.at);
            lock.lock();
            // Recorded only after locking again, since takeFailures empties this list from another
            // thread.
            if (!ok) failures_.push_back(job.file + ": " + (error.empty() ? std::string("cannot seek") : error));
            continue;
        }
        std::shared_ptr<AudioClip> clip = clips_.front().lock();
        clips_.pop_front();
        if (!clip) continue;
        lock.unlock();
        // The result stays inside the clip, as does any failure text until reportFailure logs it.
        // A clip that was played meanwhile is already decoded and returns at once.
        clip->decode();
        lock.lock();
    }
}

}  // namespace platform
