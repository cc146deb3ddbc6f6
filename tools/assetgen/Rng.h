#pragma once
// A small seeded generator of our own, so every platform draws the same numbers.
#include <cstdint>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int range(int lo, int hiExclusive) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hiExclusive - lo)); }
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
    float between(float a, float b) { return a + (b - a) * unit(); }
    bool chance(float p) { return unit() < p; }

private:
    std::uint64_t s_;
};

}  // namespace assetgen
