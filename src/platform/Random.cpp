/*
 * Draws uniform integers and floats from one engine, except that integer draws use up queued
 * values first, in the order they were pinned.
 */
#include "platform/Random.h"

#include <algorithm>

namespace platform {

Random& Random::shared() {
    static Random instance;
    return instance;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range consumes neither a pinned value nor a draw.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    if (!pinned_.empty()) {
        int v = pinned_.front();
        pinned_.pop_front();
        // Keeps the result in range: a pinned 9 for range(0, 5) gives 4.
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // Draw on [0, 1] inclusive from 24 bits so both bounds can come up.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    // A float holds 2^24 exactly, so the top draw gives exactly 1.
    float t = static_cast<float>(dist(engine_)) / static_cast<float>(1u << 24);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::pin(std::vector<int> values) {
    for (int v : values) {
        pinned_.push_back(v);
    }
}

}  // namespace platform
