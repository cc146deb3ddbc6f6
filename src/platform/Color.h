/*
 * Converts, multiplies and blends colours in two forms, floats for arithmetic and bytes for
 * storage. The two round differently: Color32::lerp() truncates, while Color::toColor32() rounds
 * to the nearest byte.
 */
#pragma once
// Float and byte colours. Lerp factors are clamped to 0..1.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// Declared ahead because Color::toColor32() returns it by value; that method's body has to come
// after Color32 is complete.
struct Color32;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    // Channel by channel, alpha included, and not clamped; toColor32() does the clamping.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    inline Color32 toColor32() const;
};

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    // Interpolates every channel and truncates toward zero, as byte colours do.
    static Color32 lerp(Color32 from, Color32 to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto mix = [t](std::uint8_t x, std::uint8_t y) {
            // Worked in float so that a falling channel can go below its start: 0 to 255 at 0.5
            // gives 127.5, stored as 127.
            return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
        };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline Color32 Color::toColor32() const {
    // Clamped first, as a value outside 0..1 would not fit a byte: 0.5 becomes 127.5 and rounds to
    // 128, and 1.2 becomes 255.
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {q(r), q(g), q(b), q(a)};
}

}  // namespace platform
