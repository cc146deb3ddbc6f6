#pragma once
// Small vector helpers for motion: stepping toward a target, critically damped following,
// approximate equality.
#include <algorithm>
#include <cmath>

#include "platform/Vec.h"

namespace platform {

inline float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Moves at most maxDistance toward target; lands exactly on it when closer than that.
// A negative distance moves away.
template <class V>
V moveTowards(V current, V target, float maxDistance) {
    V delta = target - current;
    float dist = delta.length();
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta * (maxDistance / dist);
}

// Critically damped spring toward target taking about smoothTime seconds; velocity carries
// between calls. Never overshoots the target.
template <class V>
V smoothDamp(V current, V target, V& velocity, float smoothTime, float dt,
             float maxSpeed = INFINITY) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // ~exp(-x)
    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float len = change.length();
    if (len > maxChange && len > 0.0f) change = change * (maxChange / len);
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    V out = target + (change + temp) * decay;
    // Passed the target: stop on it.
    V toTarget = originalTarget - current;
    V past = out - originalTarget;
    if (dot(toTarget, past) > 0.0f) {
        out = originalTarget;
        velocity = V{};
    }
    return out;
}

// Equal within 1e-5 world units.
template <class V>
bool approximatelyEqual(V a, V b, float tolerance = 1e-5f) {
    return (a - b).length() < tolerance;
}


}  // namespace platform
