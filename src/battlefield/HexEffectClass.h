#pragma once
// One spawned effect animation: a burst on a hex or a projectile between hexes. Its object is a
// copy of an effect template whose first child holds the visible animation; it counts its
// lifetime, moves, plays its sounds and deletes its own object.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Vec.h"

class SoundClass;

class HexEffectClass : public platform::Behaviour {
public:
    float duration = 0.0f;
    platform::Vector3 endpos{};
    platform::Vector3 startpos{};
    platform::Vector3 startvelocity{};
    platform::Vector3 gravity{};
    bool move = false;
    float speed = 1.0f;
    bool isstartdelay = false;
    float startdelay = 0.0f;
    bool fired = false;
    bool startsound = false;
    int startsoundnum = 0;
    bool hitsound = false;
    int hitsoundnum = 0;
    float hitsoundtimer = 0.0f;
    SoundClass* Ptr_Sound = nullptr;
    bool hastrajectory = false;

    void InitStatic(float sdelay, float time, platform::Object& parent, const std::string& objectname,
                    platform::Vector2 pos);
    void InitMoving(float time, platform::Object& parent, const std::string& objectname,
                    const std::vector<platform::Vector2>& pos, const std::vector<float>& floats, bool setangle,
                    float angle);
    void InitTrajectory(platform::Vector3 vel, platform::Vector3 grav);
    static platform::Vector3 PlotTrajectoryAtTime(platform::Vector3 startp, platform::Vector3 startv, float time,
                                                  platform::Vector3 grav);
    void SetStartDelay(float d);
    void SetStartSound(int ss, SoundClass* ptr_sound);
    void SetHitSound(int hs, float hstime, SoundClass* ptr_sound);
    void SetAngle(float angle);

    void Update(float dt) override;

private:
    void Place(platform::Object& parent, const std::string& objectname, platform::Vector3 pos);
    void ShowAnimation(bool on);
    void StepMove(float dt);

    // Where a projectile on an arc would be without its lift.
    platform::Vector3 flatpos_{};
};

// A short-lived animation object that removes itself a quarter second after it starts.
class CastingAnimClass : public platform::Behaviour {
public:
    float Timer = 0.0f;
    float duration = 0.0f;

    void Start() override;
    void Update(float dt) override;
};
