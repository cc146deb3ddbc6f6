/*
 * Loads each named clip into its own player during Init, then replays it by index; Play and
 * SetVolume do nothing before that. Slots past the named ones stay null, hence the null tests.
 */
#include "shell/SoundClass.h"

#include "platform/Audio.h"
#include "platform/Log.h"

void SoundClass::Init() {
    if (initialized) return;
    Sounds.fill(nullptr);
    for (std::size_t i = 0; i < NAMES.size(); ++i) Sounds[i] = LoadSound(NAMES[i]);
    initialized = true;
    platform::Log::line("Sound Initialized");
}

void SoundClass::Play(int s) {
    if (!initialized || s < 0 || s >= SLOTS) return;
    if (auto* player = Sounds[static_cast<std::size_t>(s)]) {
        // Stopping first makes a repeated sound start over.
        player->stop();
        player->play();
    }
}

void SoundClass::SetVolume(float v) {
    if (!initialized) return;
    for (auto* player : Sounds) {
        if (player) player->setVolume(v);
    }
}

platform::AudioSource* SoundClass::LoadSound(const std::string& n) {
    auto clip = platform::AudioClip::load("Sound/" + n);
    if (!clip) platform::Log::warning("LoadSound " + n + " not found");
    auto& source = object().add<platform::AudioSource>();
    source.clip = clip;
    source.loop = false;
    return &source;
}
