#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Assets.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {
// Our clips are made at this rate in mono; decoding to the device's format then keeps them small.
constexpr int kRate = 22050;
constexpr int kChannels = 1;

std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

// ---- Audio ----

Audio& Audio::shared() {
    static Audio a;
    return a;
}

bool Audio::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Audio: no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts to the hardware's format on the fly, so decoded
    // clips stay at our own low rate instead of the device's (often four times the size).
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        Log::warning(std::string("Audio: cannot open the mixer, the game runs silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    rate_ = freq * chans * 2;  // bytes per second of decoded audio
    Mix_AllocateChannels(static_cast<int>(std::max<std::size_t>(8, channelsInUse_.size())));
    open_ = true;
    return true;
}

void Audio::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void Audio::record(std::string line) {
    if (recording_) calls_.push_back(std::move(line));
}

int Audio::claimChannel() {
    for (std::size_t i = 0; i < channelsInUse_.size(); ++i) {
        if (!channelsInUse_[i]) {
            channelsInUse_[i] = true;
            return static_cast<int>(i);
        }
    }
    channelsInUse_.push_back(true);
    if (open_) Mix_AllocateChannels(static_cast<int>(channelsInUse_.size()));
    return static_cast<int>(channelsInUse_.size() - 1);
}

void Audio::releaseChannel(int ch) {
    if (ch < 0 || static_cast<std::size_t>(ch) >= channelsInUse_.size()) return;
    if (open_) Mix_HaltChannel(ch);
    channelsInUse_[static_cast<std::size_t>(ch)] = false;
}

// ---- AudioClip ----

// Freeing a chunk is safe after the mixer closed; it only halts channels while open.
AudioClip::~AudioClip() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

std::size_t AudioClip::bytes() const { return chunk_ != nullptr ? chunk_->alen : 0; }

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::string& filePath, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    Audio& audio = Audio::shared();
    Files::noteAccess();
    if (!audio.isOpen()) {
        // Without a device the clip still exists (silent, of unknown length), so only clips
        // really missing are reported as such.
        std::FILE* f = std::fopen(filePath.c_str(), "rb");
        if (f == nullptr) return nullptr;
        std::fclose(f);
        return clip;
    }
    clip->chunk_ = Mix_LoadWAV(filePath.c_str());
    if (clip->chunk_ == nullptr) {
        Log::warning("Audio: cannot decode " + filePath + ": " + Mix_GetError());
        return nullptr;
    }
    if (audio.outputRate() > 0) clip->length_ = static_cast<float>(clip->chunk_->alen) / static_cast<float>(audio.outputRate());
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view assetPath) {
    auto file = Assets::resolve(assetPath, AssetKind::AudioClip);
    if (!file) return nullptr;
    return loadFile(*file, std::string(assetPath));
}

// ---- AudioSource ----

AudioSource::AudioSource() {
    channel_ = Audio::shared().claimChannel();
    Audio::shared().sources_.push_back(this);
}

AudioSource::~AudioSource() {
    Audio& a = Audio::shared();
    a.releaseChannel(channel_);
    std::erase(a.sources_, this);
}

namespace {
bool live() { return Audio::shared().isOpen() && !Audio::shared().recording(); }
std::string clipName(const std::shared_ptr<AudioClip>& c) { return c ? c->name() : std::string("(none)"); }
}  // namespace

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Audio::shared().record("volume " + clipName(clip) + " " + fmt(volume_));
    if (live()) Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::play() {
    if (!clip) return;
    if (paused_) {
        paused_ = false;
        Audio::shared().record("resume " + clip->name() + " at " + fmt(position_));
        if (live()) Mix_Resume(channel_);
        startedTicks_ = SDL_GetTicks64();
        return;
    }
    Audio::shared().record("play " + clip->name());
    playing_ = true;
    position_ = 0.0f;
    startedAt_ = 0.0f;
    startedTicks_ = SDL_GetTicks64();
    if (live() && clip->chunk_ != nullptr) {
        Mix_Volume(channel_, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
        Mix_PlayChannel(channel_, clip->chunk_, loop ? -1 : 0);
    }
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    position_ = time();
    startedAt_ = position_;
    paused_ = true;
    Audio::shared().record("pause " + clipName(clip) + " at " + fmt(position_));
    if (live()) Mix_Pause(channel_);
}

void AudioSource::stop() {
    if (!playing_ && !paused_) return;
    Audio::shared().record("stop " + clipName(clip));
    playing_ = paused_ = false;
    position_ = startedAt_ = 0.0f;
    if (live()) Mix_HaltChannel(channel_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    if (live()) return Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0;
    return loop || !clip || clip->length() <= 0.0f || position_ < clip->length();
}

float AudioSource::time() const {
    if (!playing_) return 0.0f;
    if (paused_ || !live()) return position_;
    float t = startedAt_ + static_cast<float>(SDL_GetTicks64() - startedTicks_) / 1000.0f;
    float len = clip ? clip->length() : 0.0f;
    if (len > 0.0f) t = loop ? std::fmod(t, len) : std::min(t, len);
    return t;
}

void AudioSource::advanceAll(float dt) {
    if (live()) return;
    for (AudioSource* s : Audio::shared().sources_) {
        if (!s->playing_ || s->paused_) continue;
        s->position_ += dt;
        float len = s->clip ? s->clip->length() : 0.0f;
        if (len > 0.0f && s->position_ >= len) s->position_ = s->loop ? std::fmod(s->position_, len) : len;
    }
}

}  // namespace platform
