#pragma once
// The one source of random numbers. Game code draws through Random::shared(); tests seed it
// or pin the next draws with a ScopedPins guard to walk every branch of a roll.
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace platform {

class Random {
public:
    // The seed a run starts with.
    static constexpr std::uint64_t kFirstSeed = 0x5eed1234u;

    explicit Random(std::uint64_t seed = kFirstSeed) : engine_(seed) {}

    static Random& shared();

    void seed(std::uint64_t s) { engine_.seed(s); pinned_.clear(); }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float rangeFloat(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float value() { return rangeFloat(0.0f, 1.0f); }

    template <class T>
    void shuffle(std::vector<T>& list) {
        // Fisher-Yates through range() so pinned draws and seeds govern it too.
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            int j = range(0, i + 1);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // A value of an enum whose values run 0 .. count-1.
    template <class E>
    E enumValue(int count) { return static_cast<E>(range(0, count)); }

    // Pinned draws: the next calls of range() return these values (clamped into their range).
    void pin(std::vector<int> values);
    void clearPins() { pinned_.clear(); }
    std::size_t pinsLeft() const { return pinned_.size(); }

private:
    std::mt19937_64 engine_;
    std::deque<int> pinned_;
};

// Pins the next integer draws of the shared source for the scope of a test.
class ScopedPins {
public:
    explicit ScopedPins(std::vector<int> values) { Random::shared().pin(std::move(values)); }
    ~ScopedPins() { Random::shared().clearPins(); }
    ScopedPins(const ScopedPins&) = delete;
    ScopedPins& operator=(const ScopedPins&) = delete;
};

}  // namespace platform
