#pragma once
// The music table: 30 slots, 20 named. A track loads on its first use; one track plays at a
// time, and a track marked for pausing is paused rather than stopped when another starts, so a
// later play resumes it. Slot 1 stands for the battle rotation.
#include <array>
#include <string>

#include "platform/Object.h"

namespace platform {
class AudioSource;
}

class MusicClass : public platform::Behaviour {
public:
    static constexpr int SLOTS = 30;

    class TrackClass {
    public:
        platform::AudioSource* Music = nullptr;
        bool loop = false;
        bool pause = false;
        bool loaded = false;
        std::string name;
    };

    struct NamedTrack {
        const char* name;
        bool loop;
        bool pause;
    };
    // Slots 0 to 19; the rest stay unnamed.
    static constexpr std::array<NamedTrack, 20> NAMED = {{
        {"1_ZK3_Main_Theme_Whistle", false, false},
        {"2_ZK3_Early_Title_Doodle", true, false},
        {"3_ZK3_Title_8bit", true, false},
        {"4_ZK3_Drums_Doodle", true, false},
        {"5_ZK3_Lonely", true, false},
        {"6_ZK3_Jazzy_Town", true, false},
        {"7_ZK3_Harmonica_Groove_EDITED", true, false},
        {"8_ZK3_Banjo_Textures", true, false},
        {"9_ZK3_Main_Title_8bit_Developed_EDITED", true, false},
        {"10_ZK3_Town_8bit_Developed", true, true},
        {"11_ZK3_Town", true, true},
        {"12_ZK3_Battle_1", true, true},
        {"13_ZK3_Trailer", true, true},
        {"14_ZK3_Forest_Texture", true, true},
        {"15_ZK3_Enchanted", true, true},
        {"16_ZK3_Forest_8", true, true},
        {"17_ZK3_Intro_8bit", true, true},
        {"18_ZK3_Defeat", false, true},
        {"19_ZK3_Desolate", true, true},
        {"20_ZK3_Shop_Banjo", true, true},
    }};

    std::array<TrackClass, SLOTS> Tracks{};
    int musicplaying = -1;
    float volume = 1.0f;
    int combatmusic = 1;
    bool initialized = false;

    void Init();
    void Play(int m, bool stopfirst);
    void Stop(bool forcestop);
    int GetMusicPlaying() const { return musicplaying; }
    void SetVolume(float v);
    void StopAllPausedTracks();

private:
    platform::AudioSource* LoadMusic(const std::string& n);
};
