/*
 * Runs a spawned effect from its setup to its removal. InitStatic or InitMoving places the object
 * and sets fired, without which Update does nothing; the trajectory, delay and sounds are optional
 * additions. Update first waits out the start delay, then counts down the lifetime, moves a
 * projectile and plays the sounds that are due. An effect ends when its duration runs out or when
 * its straight path arrives, whichever comes first. The casting animation is a simpler timer that
 * deletes its object in the same way.
 */
#include "battlefield/HexEffectClass.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/VecMath.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"

namespace {
// The arc of a thrown projectile never rises higher than this over its straight path.
constexpr float MAX_ARC_HEIGHT = 3.0f;
}  // namespace

void HexEffectClass::Place(platform::Object& parent, const std::string& objectname, platform::Vector3 pos) {
    platform::Object& self = object();
    self.setParent(&parent, false);
    self.setName(objectname);
    self.setLocalPosition(pos);
}

// An effect template without a child has nothing to hide or show.
void HexEffectClass::ShowAnimation(bool on) {
    if (platform::Object* anim = object().child(0)) anim->setActive(on);
}

void HexEffectClass::InitStatic(float sdelay, float time, platform::Object& parent, const std::string& objectname,
                                platform::Vector2 pos) {
    duration = time;
    fired = true;
    Place(parent, objectname, platform::Vector3(pos.x, pos.y, 0.0f));
    platform::Log::line("initstatic object = " + object().name() + " parent = " + parent.name());
    if (sdelay > 0.0f) {
        // Hidden until Update has counted the delay down and shows it again.
        ShowAnimation(false);
        startdelay = sdelay;
        isstartdelay = true;
    }
}

void HexEffectClass::InitMoving(float time, platform::Object& parent, const std::string& objectname,
                                const std::vector<platform::Vector2>& pos, const std::vector<float>& floats,
                                bool setangle, float angle) {
    duration = time;
    fired = true;
    // With fewer than two points the effect stands still at the one given, or at the origin, and
    // still expires after its duration.
    if (pos.size() < 2) {
        platform::Log::warning("InitMoving: " + objectname + " needs a start and an end point");
        Place(parent, objectname, pos.empty() ? platform::Vector3() : platform::Vector3(pos[0].x, pos[0].y, 0.0f));
        return;
    }
    startpos = platform::Vector3(pos[0].x, pos[0].y, 0.0f);
    endpos = platform::Vector3(pos[1].x, pos[1].y, 0.0f);
    Place(parent, objectname, startpos);
    flatpos_ = startpos;
    move = true;
    if (setangle) SetAngle(angle);
    // Only the first value is read, as the speed in distance per unit of time; an empty list
    // leaves the speed as it was.
    if (!floats.empty()) speed = floats[0];
}

void HexEffectClass::InitTrajectory(platform::Vector3 vel, platform::Vector3 grav) {
    hastrajectory = true;
    startvelocity = vel;
    gravity = grav;
}

// The usual formula for constant acceleration, per axis: from 0 with velocity 10 and gravity -10,
// time 1 gives 0 + 10 - 5 = 5.
platform::Vector3 HexEffectClass::PlotTrajectoryAtTime(platform::Vector3 startp, platform::Vector3 startv, float time,
                                                       platform::Vector3 grav) {
    return startp + startv * time + grav * (0.5f * time * time);
}

// Unlike the delay in InitStatic, this does not hide the animation while it waits.
void HexEffectClass::SetStartDelay(float d) {
    startdelay = d;
    isstartdelay = true;
}

void HexEffectClass::SetStartSound(int ss, SoundClass* ptr_sound) {
    startsound = true;
    startsoundnum = ss;
    Ptr_Sound = ptr_sound;
}

void HexEffectClass::SetHitSound(int hs, float hstime, SoundClass* ptr_sound) {
    hitsound = true;
    hitsoundnum = hs;
    hitsoundtimer = hstime;
    Ptr_Sound = ptr_sound;
}

void HexEffectClass::SetAngle(float angle) { object().setLocalRotation(angle); }

// The straight move decides arrival. On a trajectory the projectile is lifted over that path by
// a throw's arc: its height follows the trajectory's z over the flight, scaled so that it is
// back down when the straight path arrives.
void HexEffectClass::StepMove(float dt) {
    platform::Object& self = object();
    // The step starts from the unlifted position. Starting from the shown one would feed the lift
    // back into the path and bend it.
    const platform::Vector2 flat =
        platform::moveTowards(platform::Vector2(flatpos_.x, flatpos_.y), platform::Vector2(endpos.x, endpos.y), dt * speed);
    flatpos_ = platform::Vector3(flat.x, flat.y, 0.0f);
    platform::Vector3 shown = flatpos_;
    if (hastrajectory) {
        const float total = platform::Vector2(endpos.x - startpos.x, endpos.y - startpos.y).length();
        const float done = platform::Vector2(flat.x - startpos.x, flat.y - startpos.y).length();
        // Share of the path covered, from 0 to 1. A path of no length counts as finished, which
        // also avoids dividing by zero.
        const float s = total > 0.0f ? done / total : 1.0f;
        const float g = std::fabs(gravity.z) > 0.0f ? std::fabs(gravity.z) : 1.0f;
        // Height of a throw is v² / 2g: a z velocity of 6 under gravity 10 gives 1.8, while 10
        // would give 5 and is cut to 3. Zero gravity is replaced by 1 above to keep the division
        // valid.
        const float peak = std::min(startvelocity.z * startvelocity.z / (2.0f * g), MAX_ARC_HEIGHT);
        // The factor 4s(1 - s) is 0 at both ends and 1 halfway; a quarter of the way along it
        // gives 0.75 of the peak.
        shown.y += 4.0f * peak * s * (1.0f - s);
    }
    self.setLocalPosition(shown);
    // The exact comparison relies on moveTowards returning the end point itself once it is within
    // one step.
    if (flat.x == endpos.x && flat.y == endpos.y) GameEngine::DeleteObj(self);
}

void HexEffectClass::Update(float dt) {
    if (!fired) return;
    if (isstartdelay) {
        startdelay -= dt;
        if (startdelay <= 0.0f) {
            ShowAnimation(true);
            isstartdelay = false;
        }
        // The update that ends the delay also stops here, so lifetime, movement and sound timers
        // begin with the next one.
        return;
    }
    duration -= dt;
    if (duration <= 0.0f) GameEngine::DeleteObj(object());
    else if (move) StepMove(dt);
    // The update that ends the effect still reaches the sounds, so DeleteObj must leave this
    // object usable until Update returns.
    if (startsound) {
        startsound = false;
        if (Ptr_Sound) Ptr_Sound->Play(startsoundnum);
    }
    if (hitsound) {
        // Counted from the end of the start delay. If the effect is removed before this runs out,
        // the sound is not played.
        hitsoundtimer -= dt;
        if (hitsoundtimer <= 0.0f) {
            hitsound = false;
            if (Ptr_Sound) Ptr_Sound->Play(hitsoundnum);
        }
    }
}

// Must run before the first Update: with duration still 0 the object would be deleted at once.
void CastingAnimClass::Start() {
    Timer = 0.0f;
    duration = 0.25f;
}

void CastingAnimClass::Update(float dt) {
    Timer += dt;
    if (Timer >= duration) GameEngine::DeleteObj(object());
}
