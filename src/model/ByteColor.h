#pragma once
// A colour of four bytes; the form colours take in tables, events and colour cycles.
#include <cstdint>

#include "platform/Color.h"

class ByteColor {
public:
    static constexpr const char* nrbfName = "ByteColor";

    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    constexpr ByteColor() = default;
    constexpr ByteColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : red(r), green(g), blue(b), alpha(a) {}
    constexpr explicit ByteColor(platform::Color32 c) : red(c.r), green(c.g), blue(c.b), alpha(c.a) {}
    // Each channel clamped to 0..1, scaled to 255 and rounded to the nearest byte.
    explicit ByteColor(platform::Color c) : ByteColor(c.toColor32()) {}

    constexpr platform::Color32 ToColor32() const { return {red, green, blue, alpha}; }
    constexpr platform::Color ToColor() const { return ToColor32().toColor(); }

    constexpr bool operator==(const ByteColor&) const = default;

    template <class V>
    void nrbfMembers(V& v) {
        v("red", red);
        v("green", green);
        v("blue", blue);
        v("alpha", alpha);
    }
};
