/*
 * Plays one track at a time from the Tracks table. Init must run first, since it copies the names
 * that Play hands to LoadMusic. Play resolves the slot, loads it if needed, lets Stop silence the
 * current track, then starts the new one and stores its slot in musicplaying, where -1 means none.
 */
#include "shell/MusicClass.h"

#include "platform/Audio.h"
#include "platform/Log.h"

void MusicClass::Init() {
    if (initialized) return;
    initialized = true;
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        Tracks[i] = TrackClass{};
        if (i < NAMED.size()) {
            Tracks[i].name = NAMED[i].name;
            Tracks[i].loop = NAMED[i].loop;
            Tracks[i].pause = NAMED[i].pause;
        }
    }
}

void MusicClass::Play(int m, bool stopfirst) {
    // Slots outside the table are ignored on both sides.
    if (m < 0 || m >= SLOTS) return;
    // Starting from 1, successive requests for slot 1 play 1, 2, 3 and then 1 again.
    // GetMusicPlaying reports the resolved slot, not the requested one.
    if (m == 1) {
        if (combatmusic < 4) {
            m = combatmusic;
            ++combatmusic;
        } else {
            m = 1;
            combatmusic = 1;
        }
    }
    platform::Log::line("Music.PLay " + std::to_string(m));
    TrackClass& track = Tracks[static_cast<std::size_t>(m)];
    if (!track.loaded) {
        track.Music = LoadMusic(track.name);
        // Set even when the clip was not found, so the load is tried once.
        track.loaded = true;
    }
    Stop(stopfirst);
    if (track.Music) {
        track.Music->loop = track.loop;
        track.Music->setVolume(volume);
        track.Music->play();
    }
    musicplaying = m;
}

void MusicClass::Stop(bool forcestop) {
    if (musicplaying == -1) return;
    TrackClass& current = Tracks[static_cast<std::size_t>(musicplaying)];
    if (current.Music) {
        if (!forcestop && current.pause) {
            current.Music->pause();
        } else {
            current.Music->stop();
        }
    }
    musicplaying = -1;
}

void MusicClass::SetVolume(float v) {
    // Kept so that tracks loaded later start at this volume.
    volume = v;
    for (TrackClass& t : Tracks) {
        if (t.loaded && t.Music) t.Music->setVolume(v);
    }
}

void MusicClass::StopAllPausedTracks() {
    for (TrackClass& t : Tracks) {
        if (t.loaded && t.Music) t.Music->stop();
    }
}

platform::AudioSource* MusicClass::LoadMusic(const std::string& n) {
    auto clip = platform::AudioClip::load("Music/" + n, platform::AudioClip::Decoding::Streamed);
    if (!clip) platform::Log::warning("LoadMusic " + n + " not found");
    auto& source = object().add<platform::AudioSource>();
    source.clip = clip;
    return &source;
}
