// Shaking the grid object: a counted shake that swells and fades, or an endless one until
// stopped. Only the object moves; GridPosition, against which touches are read, stays put.
#include "battlefield/CombatGridClass.h"
#include "platform/Random.h"

using platform::Vector2;

namespace {
// The endless shake's step when its caller gives none.
constexpr float DEFAULT_SHAKE_INTERVAL = 0.02f;
}  // namespace

void CombatGridClass::ShakeTheGrid(float delay, int numberofshakes, float interval, float amount, float add) {
    if (shakethegrid) PlaceGridObject(shakeposition);
    shakegridtimer = 0.0f;
    shakethegrid = true;
    shakegriddelay = delay;
    shakegridinterval = interval;
    shakecounter = 0;
    shakes = numberofshakes;
    shakeoffset = 0.0f;
    shakeoffsetadd = amount;
    shakeoffsetrandom = add;
    shakeposition = GridObjectPosition();
    continiousshake = false;
    // No steps: nothing to shake (it would otherwise never reach its end).
    if (shakes <= 0) shakethegrid = false;
}

void CombatGridClass::StartShakingGrid(float interval, float /*amount*/, float add) {
    if (shakethegrid) PlaceGridObject(shakeposition);
    shakegridtimer = 0.0f;
    shakegridinterval = interval > 0.0f ? interval : DEFAULT_SHAKE_INTERVAL;
    shakecounter = 0;
    shakeoffset = 0.0f;
    shakethegrid = true;
    continiousshake = true;
    shakeoffsetrandom = add;
    shakeposition = GridObjectPosition();
}

void CombatGridClass::StopShakingGrid() {
    bool running = shakethegrid;
    shakethegrid = false;
    continiousshake = false;
    if (running) PlaceGridObject(shakeposition);
}

void CombatGridClass::ShakeStep(float time) {
    platform::Random& rng = platform::Random::shared();
    if (continiousshake) {
        shakegridtimer += time;
        if (shakegridtimer < shakegridinterval) return;
        shakegridtimer = 0.0f;
        float off = shakeoffset + 0.05f + rng.rangeFloat(0.0f, shakeoffsetrandom);
        if (shakecounter % 2 == 1) off = -off;
        PlaceGridObject(shakeposition + Vector2(0.0f, off));
        shakecounter = (shakecounter + 1) % 2;
        return;
    }

    if (shakegriddelay > 0.0f) {
        shakegriddelay -= time;
        return;
    }
    shakegriddelay = 0.0f;
    shakegridtimer += time;
    if (shakegridtimer < shakegridinterval) return;
    shakegridtimer = 0.0f;
    // Swell for the first half of the steps, fade for the rest.
    if (shakecounter < shakes * 50 / 100) shakeoffset += shakeoffsetadd;
    else shakeoffset -= shakeoffsetadd;
    float off = shakeoffset + 0.05f + rng.rangeFloat(0.0f, shakeoffsetrandom);
    if (shakecounter % 2 == 1) off = -off;
    if (shakecounter == 0) off *= 0.5f;
    if (shakecounter == shakes - 1) PlaceGridObject(shakeposition);
    else PlaceGridObject(shakeposition + Vector2(0.0f, off));
    shakecounter += 1;
    if (shakecounter >= shakes) shakethegrid = false;
}
