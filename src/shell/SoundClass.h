#pragma once
// The sound-effect bank: 58 short clips loaded once at start-up, each in its own player,
// played by id. Ids outside the bank play nothing.
#include <array>
#include <string>

#include "platform/Object.h"

namespace platform {
class AudioSource;
}

class SoundClass : public platform::Behaviour {
public:
    static constexpr int SLOTS = 100;
    static constexpr int LOADED = 58;

    // Resource names under "Sound/", by id.
    static constexpr std::array<const char*, LOADED> NAMES = {
        "AbilityUp", "Absorb", "AxeSwing", "Bless", "BluntSwing", "Boom", "Bow", "Breath",
        "Cancel", "Casting", "Cleanse", "Coins", "Confirm", "Counter", "CriticalHit", "Curse",
        "Death", "Dispel", "DragonStomp", "Drain", "EarthQuake", "Equip", "Error", "Fireball",
        "GetSpecialItem", "Haste", "Heal", "Hit", "Holy", "Join", "LargeExplosion", "LevelUp",
        "Lightning", "Meteor", "Missile", "Monster", "OpenChest", "OpenLock", "Seal", "Shard",
        "Shield", "Slow", "Summon", "SwordSwing", "TextPopup", "Throw", "Typhoon", "Unarmed",
        "Warp", "DialogEnter", "DialogExit", "Berserk", "Cleave", "Pierce", "Pistol", "Rifle",
        "Shotgun", "Artillery",
    };

    std::array<platform::AudioSource*, SLOTS> Sounds{};
    bool initialized = false;

    void Init();
    void Play(int s);
    void SetVolume(float v);

private:
    platform::AudioSource* LoadSound(const std::string& n);
};
