/*
 * Mixes voices, each playing a decoded clip or a stream, into one mono 16-bit buffer. The play,
 * pause and stop calls change a voice under the device lock, and callback() reads the same fields
 * to fill the buffer. A stream is opened outside the lock: playStream() or resume() passes a
 * generation number to the opener, and install() attaches the decoder only while that number still
 * matches. Voice numbers are slots, which removeVoice() frees for addVoice() to reuse.
 */
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

AudioMixer::Lock::Lock(const AudioMixer& m) : mixer(m) {
    if (mixer.device_ != 0) SDL_LockAudioDevice(mixer.device_);
}

AudioMixer::Lock::~Lock() {
    if (mixer.device_ != 0) SDL_UnlockAudioDevice(mixer.device_);
}

AudioMixer::~AudioMixer() { closeDevice(); }

bool AudioMixer::openDevice(std::string& error) {
    if (device_ != 0) return true;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioMixer::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts our low rate to the hardware's on the fly.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL opens a device paused, so the callback can't run before setDeviceRunning(true) and the
    // buffer is sized here without the lock.
    scratch_.resize(4096);
    return true;
}

void AudioMixer::closeDevice() {
    if (device_ == 0) return;
    // Closing ends the callback, so the voices below are changed without the lock. They stay
    // `used`, so their numbers remain valid.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Everything stops with the device, as a halted channel does.
    for (auto& v : voices_) {
        v->state = Voice::State::Idle;
        v->stream.reset();
        v->samples.reset();
        v->position = 0;
        ++v->generation;
    }
}

void AudioMixer::setDeviceRunning(bool on) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, on ? 0 : 1);
}

AudioMixer::Voice* AudioMixer::at(int v) {
    if (v < 0 || static_cast<std::size_t>(v) >= voices_.size() || !voices_[static_cast<std::size_t>(v)]->used) return nullptr;
    return voices_[static_cast<std::size_t>(v)].get();
}

const AudioMixer::Voice* AudioMixer::at(int v) const { return const_cast<AudioMixer*>(this)->at(v); }

int AudioMixer::addVoice() {
    Lock lock(*this);
    // The lowest freed slot goes first: with 0 and 2 used and 1 freed, the result is 1. Slots are
    // never erased, so numbers in use don't shift.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i]->used) {
            voices_[i]->used = true;
            return static_cast<int>(i);
        }
    }
    voices_.push_back(std::make_unique<Voice>());
    voices_.back()->used = true;
    return static_cast<int>(voices_.size() - 1);
}

AudioMixer::Released AudioMixer::silence(Voice& voice) {
    Released old{std::move(voice.stream), std::move(voice.samples)};
    voice.state = Voice::State::Idle;
    voice.position = 0;
    ++voice.generation;
    return old;
}

void AudioMixer::removeVoice(int v) {
    Released old;  // freed after the lock
    Lock lock(*this);
    Voice* voice = at(v);
    if (voice == nullptr) return;
    old = silence(*voice);
    // The count survives the wipe: restarted at 0, it could come to match an open still on its way
    // for the slot's former owner.
    const std::uint64_t generation = voice->generation;
    *voice = Voice{};
    voice->generation = generation;
}

void AudioMixer::playClip(int v, std::shared_ptr<const Samples> samples, bool loop, int volume) {
    // Declared before the lock because locals are destroyed in reverse order: first the unlock,
    // then the decoder's close.
    std::unique_ptr<VorbisStream> old;
    Lock lock(*this);
    Voice* voice = at(v);
    if (voice == nullptr) return;
    old = std::move(voice->stream);
    // An empty file name marks the voice as a clip, which pause() and resume() test.
    voice->file.clear();
    voice->samples = std::move(samples);
    voice->state = Voice::State::Playing;
    voice->loop = loop;
    voice->volume = volume;
    voice->position = 0;
    ++voice->generation;
}

void AudioMixer::playStream(int v, std::string file, bool loop, int volume, std::int64_t from, const StreamOpener& opener) {
    std::unique_ptr<VorbisStream> old;
    std::uint64_t generation = 0;
    {
        Lock lock(*this);
        Voice* voice = at(v);
        if (voice == nullptr) return;
        old = std::move(voice->stream);
        // renderVoice() looks at the samples first, so a clip left here would play in place of the
        // stream.
        voice->samples.reset();
        voice->file = std::move(file);
        voice->state = Voice::State::Playing;
        voice->loop = loop;
        voice->volume = volume;
        voice->position = from;
        generation = ++voice->generation;
        file = voice->file;
    }
    // Called without the lock, so that opening a file doesn't hold up the mix.
    opener(v, generation, file, from);
}

void AudioMixer::pause(int v) {
    std::unique_ptr<VorbisStream> old;
    Lock lock(*this);
    Voice* voice = at(v);
    if (voice == nullptr || voice->state != Voice::State::Playing) return;
    voice->state = Voice::State::Paused;
    // A clip only changes state and keeps its samples; a stream also gives up its decoder, and
    // resume() asks for a new one at `position`.
    if (!voice->file.empty()) {
        old = std::move(voice->stream);
        ++voice->generation;  // an open still on its way is dropped
    }
}

void AudioMixer::resume(int v, const StreamOpener& opener) {
    std::string file;
    std::uint64_t generation = 0;
    std::int64_t from = 0;
    {
        Lock lock(*this);
        Voice* voice = at(v);
        if (voice == nullptr || voice->state != Voice::State::Paused) return;
        voice->state = Voice::State::Playing;
        if (voice->file.empty() || voice->stream) return;
        file = voice->file;
        generation = ++voice->generation;
        from = voice->position;
    }
    opener(v, generation, file, from);
}

void AudioMixer::stop(int v) {
    Released old;  // freed after the lock
    Lock lock(*this);
    Voice* voice = at(v);
    if (voice == nullptr) return;
    old = silence(*voice);
}

void AudioMixer::setVolume(int v, int volume) {
    Lock lock(*this);
    if (Voice* voice = at(v)) voice->volume = volume;
}

bool AudioMixer::playing(int v) const {
    Lock lock(*this);
    const Voice* voice = at(v);
    return voice != nullptr && voice->state == Voice::State::Playing;
}

std::int64_t AudioMixer::position(int v) const {
    Lock lock(*this);
    const Voice* voice = at(v);
    return voice != nullptr ? voice->position : 0;
}

int AudioMixer::openStreams() const {
    Lock lock(*this);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v->stream != nullptr; }));
}

void AudioMixer::install(int v, std::uint64_t generation, std::unique_ptr<VorbisStream> stream, std::int64_t from) {
    Lock lock(*this);
    Voice* voice = at(v);
    // If a play made the generation 5 and a stop then made it 6, the open tagged 5 is dropped
    // here. The position must still equal `from`, the sample the decoder was opened at.
    if (voice == nullptr || voice->generation != generation || voice->state != Voice::State::Playing ||
        voice->position != from) {
        return;  // the stream goes with this call, after the lock
    }
    voice->stream.swap(stream);
}

void AudioMixer::render(std::int16_t* out, int count) {
    Lock lock(*this);
    // callback() takes no lock itself: SDL holds it when calling from the device's thread, and
    // here render() does.
    callback(this, reinterpret_cast<std::uint8_t*>(out), count * 2);
}

void AudioMixer::callback(void* self, std::uint8_t* out, int bytes) {
    auto& m = *static_cast<AudioMixer*>(self);
    std::memset(out, 0, static_cast<std::size_t>(bytes));
    const int count = bytes / 2;
    if (m.scratch_.size() < static_cast<std::size_t>(count)) m.scratch_.resize(static_cast<std::size_t>(count));
    for (auto& v : m.voices_) {
        if (v->used && v->state == Voice::State::Playing) m.renderVoice(*v, reinterpret_cast<std::int16_t*>(out), count);
    }
}

// Voices add up in voice order, clipped, each at its own volume: SDL's own mixing of channels.
void AudioMixer::renderVoice(Voice& voice, std::int16_t* out, int count) {
    auto mix = [&](std::int16_t* to, const std::int16_t* from, int n) {
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(to), reinterpret_cast<const Uint8*>(from), AUDIO_S16SYS,
                           static_cast<Uint32>(n) * 2, voice.volume);
    };
    int done = 0;
    if (voice.samples) {
        const auto size = static_cast<std::int64_t>(voice.samples->size());
        while (done < count) {
            // A looping clip can wrap inside one buffer: with 1000 samples, position 900 and count
            // 256, it mixes 100, returns to 0 and mixes 156. The end is tested only while output
            // is still wanted, so a clip ending exactly with the buffer stays Playing until the
            // next call.
            if (voice.position >= size) {
                if (!voice.loop || size == 0) {
                    voice.state = Voice::State::Idle;
                    return;
                }
                voice.position = 0;
            }
            const int n = static_cast<int>(std::min<std::int64_t>(count - done, size - voice.position));
            mix(out + done, voice.samples->data() + voice.position, n);
            voice.position += n;
            done += n;
        }
        return;
    }
    if (!voice.stream) return;  // still being opened: silent, and its place waits
    bool rewound = false;
    while (done < count) {
        const int n = voice.stream->read(scratch_.data(), count - done);
        if (n > 0) {
            mix(out + done, scratch_.data(), n);
            voice.position += n;
            done += n;
            rewound = false;
            continue;
        }
        // A read that gives samples clears `rewound`, so two empty reads in a row end the voice; a
        // looping stream with nothing to decode would otherwise spin here forever.
        if (!voice.loop || rewound || !voice.stream->seek(0)) {
            voice.state = Voice::State::Idle;
            voice.stream.reset();
            return;
        }
        voice.position = 0;
        rewound = true;
    }
}

}  // namespace platform
