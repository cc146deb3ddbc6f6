/*
 * Plays clips through the shared mixer, or, while recording, logs the calls and moves positions by
 * frame time. Each source drives one mixer voice: play gives it a clip's decoded samples, or, for
 * a streamed clip, an opener that installs a decoder. A whole clip is decoded by whichever thread
 * needs it first, the loader's or the caller's. The device must be open before clips are loaded,
 * since a clip loaded without it stays silent. frameShown starts background decoding, and
 * advanceAll must run each frame for headless positions to move.
 */
#include "platform/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

// %g drops trailing zeros, so 1.0 is recorded as "1" and 0.5 as "0.5".
std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// ---- Audio ----

Audio& Audio::shared() {
    // Each AudioSource constructor calls this, so a static source is finished after Audio and
    // destroyed before it.
    static Audio a;
    return a;
}

Audio::~Audio() { close(); }

bool Audio::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Audio: no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    std::string error;
    if (!mixer_.openDevice(error)) {
        Log::warning("Audio: cannot open the mixer, the game runs silent: " + error);
        // Pairs with the successful init above. open_ stays false, so open can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Recording may have been switched on before the device was open, so its setting is applied
    // here.
    mixer_.setDeviceRunning(!recording_);
    open_ = true;
    // frameShown starts the loader only on the first frame. If that came before the device was
    // open, the start is made up for here.
    if (framesShown_) loader_.beginBackground();
    return true;
}

void Audio::close() {
    if (!open_) return;
    // Stopping joins the loader thread, which could otherwise install a stream into a mixer being
    // closed.
    loader_.stop();
    mixer_.closeDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    // The loader's background mode was ended by stop, so the first-frame flag must fall too;
    // otherwise frameShown would not restart it after a reopen.
    framesShown_ = false;
    frameClock_ = 0.0;
    rendered_ = 0;
}

void Audio::setRecording(bool on) {
    recording_ = on;
    // The device plays only what the game plays live; headless, the frames run the mix.
    mixer_.setDeviceRunning(!on);
}

void Audio::record(std::string line) {
    if (recording_) calls_.push_back(std::move(line));
}

void Audio::frameShown() {
    if (!framesShown_) {
        framesShown_ = true;
        if (open_) loader_.beginBackground();
    }
    // The loader thread only queues its failures; they are logged here, on the frame's thread.
    for (const std::string& failure : loader_.takeFailures()) Log::warning("Audio: cannot stream " + failure);
}

AudioMixer::StreamOpener Audio::streamOpener() {
    // Live, opening the file is left to the loader thread, so the caller does not wait for it.
    if (live()) {
        return [this](int voice, std::uint64_t generation, const std::string& file, std::int64_t at) {
            loader_.openStream(voice, generation, file, at);
        };
    }
    // Headless the frame runs the mix, so the stream is there before the next one.
    return [this](int voice, std::uint64_t generation, const std::string& file, std::int64_t at) {
        Files::noteAccess();
        std::string error;
        auto stream = VorbisStream::open(file, error);
        if (stream && (at == 0 || stream->seek(at))) {
            mixer_.install(voice, generation, std::move(stream), at);
        } else {
            // A failed seek sets no error text, and that is how it is told from a failed open.
            Log::warning("Audio: cannot stream " + file + ": " + (error.empty() ? std::string("cannot seek") : error));
        }
    };
}

// The target comes from the summed clock, not from dt alone, so rounding does not build up: at 60
// frames a second a frame is 367.5 samples, rendered as 368, then 367.
void Audio::renderFrame(float dt) {
    frameClock_ += static_cast<double>(dt);
    const auto target = static_cast<std::int64_t>(std::llround(frameClock_ * kMixRate));
    while (rendered_ < target) {
        // Long frames are cut into pieces: 0.5 s from a fresh clock is 11025 samples, rendered as
        // 4096, 4096 and 2833.
        const int n = static_cast<int>(std::min<std::int64_t>(target - rendered_, 4096));
        piece_.resize(static_cast<std::size_t>(n));
        mixer_.render(piece_.data(), n);
        if (keepOutput_) output_.insert(output_.end(), piece_.begin(), piece_.end());
        rendered_ += n;
    }
}

// ---- AudioClip ----

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::string& filePath, std::string name, Decoding decoding) {
    Files::noteAccess();
    // Opening only proves that the file can be read. A damaged one still gives a clip, and its
    // failure shows at decoding.
    std::FILE* f = std::fopen(filePath.c_str(), "rb");
    if (f == nullptr) return nullptr;
    std::fclose(f);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->file_ = filePath;
    Audio& audio = Audio::shared();
    // Without a device the clip still exists (silent, of unknown length), so only clips really
    // missing are reported as such.
    clip->silent_ = !audio.isOpen();
    clip->streamed_ = decoding == Decoding::Streamed && filePath.ends_with(".ogg");
    // The name, file and flags are read without a lock, so they must all be set before the loader
    // thread can see the clip.
    if (!clip->silent_ && !clip->streamed_) audio.loader_.decodeLater(clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view assetPath, Decoding decoding) {
    auto file = Assets::resolve(assetPath, AssetKind::AudioClip);
    if (!file) return nullptr;
    return loadFile(*file, std::string(assetPath), decoding);
}

// The state goes from Pending through Decoding to Done. The first caller to find it Pending does
// the work and later ones wait. A failure also ends in Done, with no samples, so it is not tried
// again.
std::shared_ptr<const AudioClip::Samples> AudioClip::decode() const {
    if (streamed_ || silent_) return nullptr;
    std::unique_lock lock(mutex_);
    if (state_ == State::Pending) {
        state_ = State::Decoding;
        // Unlocked while decoding so that decodedYet and bytes do not block; the Decoding state
        // keeps other threads from starting the same work.
        lock.unlock();
        std::string error;
        auto pcm = decodeWhole(file_, error);
        lock.lock();
        if (pcm) samples_ = std::make_shared<const Samples>(std::move(*pcm));
        else error_ = "Audio: cannot decode " + file_ + ": " + error;
        state_ = State::Done;
        done_.notify_all();
    }
    done_.wait(lock, [this] { return state_ == State::Done; });
    return samples_;
}

// Taking the text out under the lock means it is logged once, however many callers ask. decode
// itself does not log, as it may be on the loader thread.
void AudioClip::reportFailure() const {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        error = std::exchange(error_, {});
    }
    if (!error.empty()) Log::warning(error);
}

bool AudioClip::decodedYet() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Done;
}

std::size_t AudioClip::bytes() const {
    std::lock_guard lock(mutex_);
    return samples_ ? samples_->size() * sizeof(std::int16_t) : 0;
}

float AudioClip::length() const {
    if (silent_) return 0.0f;
    if (streamed_) {
        // -1 means not asked yet. A failed open stores 0, so the file is not tried again.
        if (streamLength_ < 0) {
            Files::noteAccess();
            std::string error;
            auto stream = VorbisStream::open(file_, error);
            streamLength_ = stream ? stream->length() : 0;
        }
        return static_cast<float>(streamLength_) / static_cast<float>(kMixRate);
    }
    if (!decodedYet()) Files::noteAccess();
    auto samples = decode();
    reportFailure();
    return samples ? static_cast<float>(samples->size()) / static_cast<float>(kMixRate) : 0.0f;
}

// ---- AudioSource ----

AudioSource::AudioSource() {
    channel_ = Audio::shared().mixer_.addVoice();
    Audio::shared().sources_.push_back(this);
}

// sources_ holds raw pointers that advanceAll follows, so a source must leave the list before it
// is gone.
AudioSource::~AudioSource() {
    Audio& a = Audio::shared();
    a.mixer_.removeVoice(channel_);
    std::erase(a.sources_, this);
}

namespace {
std::string clipName(const std::shared_ptr<AudioClip>& c) { return c ? c->name() : std::string("(none)"); }
}  // namespace

// Scales to SDL's 0..128 and rounds to the nearest step: 0.7 gives 89.6, so 90 rather than 89.
int AudioSource::mixerVolume() const { return static_cast<int>(volume_ * SDL_MIX_MAXVOLUME + 0.5f); }

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Audio::shared().record("volume " + clipName(clip) + " " + fmt(volume_));
    Audio::shared().mixer_.setVolume(channel_, mixerVolume());
}

void AudioSource::play() {
    if (!clip) return;
    Audio& a = Audio::shared();
    // pause leaves playing_ set, so clearing paused_ is enough to go on. Without a pause, play
    // starts again from 0, even on a source already playing.
    if (paused_) {
        paused_ = false;
        a.record("resume " + clip->name() + " at " + fmt(position_));
        if (a.isOpen()) a.mixer_.resume(channel_, a.streamOpener());
        return;
    }
    a.record("play " + clip->name());
    playing_ = true;
    position_ = 0.0f;
    if (!a.isOpen() || clip->silent_) return;
    if (clip->streamed()) {
        a.mixer_.playStream(channel_, clip->file_, loop, mixerVolume(), 0, a.streamOpener());
        return;
    }
    if (!clip->decodedYet()) Files::noteAccess();  // decoded now, in this frame
    if (auto samples = clip->decode()) {
        a.mixer_.playClip(channel_, std::move(samples), loop, mixerVolume());
    } else {
        clip->reportFailure();
    }
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    // Must come before paused_ is set: once paused, time() returns position_ itself, and the
    // mixer's live place would be lost.
    position_ = time();
    paused_ = true;
    Audio::shared().record("pause " + clipName(clip) + " at " + fmt(position_));
    Audio::shared().mixer_.pause(channel_);
}

void AudioSource::stop() {
    if (!playing_ && !paused_) return;
    Audio::shared().record("stop " + clipName(clip));
    playing_ = paused_ = false;
    position_ = 0.0f;
    Audio::shared().mixer_.stop(channel_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    if (Audio::shared().live()) return Audio::shared().mixer_.playing(channel_);
    // Without live output, a clip of unknown length counts as playing until it is stopped.
    return loop || !clip || clip->length() <= 0.0f || position_ < clip->length();
}

float AudioSource::time() const {
    if (!playing_) return 0.0f;
    if (paused_ || !Audio::shared().live()) return position_;
    // The mixer counts samples: 33075 of them are 1.5 s.
    return static_cast<float>(Audio::shared().mixer_.position(channel_)) / static_cast<float>(kMixRate);
}

void AudioSource::advanceAll(float dt) {
    Audio& a = Audio::shared();
    if (a.live()) return;
    for (AudioSource* s : a.sources_) {
        if (!s->playing_ || s->paused_) continue;
        s->position_ += dt;
        float len = s->clip ? s->clip->length() : 0.0f;
        // With a 2 s clip, 2.3 s wraps to 0.3 when looping. Otherwise the position rests at 2,
        // which isPlaying takes as finished.
        if (len > 0.0f && s->position_ >= len) s->position_ = s->loop ? std::fmod(s->position_, len) : len;
    }
    if (a.isOpen()) a.renderFrame(dt);
}

}  // namespace platform
