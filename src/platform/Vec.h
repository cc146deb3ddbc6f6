/*
 * Provides two- and three-component float vectors as plain values: the arithmetic operators return
 * new vectors, the compound ones change the left side in place, and distance is the length of a
 * difference.
 */
#pragma once
// Small float vectors for positions, scales and screen points.
#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: a zero divisor gives infinities or NaN, so callers rule it out
    // first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison of the components, with no tolerance; results of arithmetic that differ in
    // the last bit are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    // Euclidean length: (3, 4) gives sqrt(9 + 16) = 5.
    float length() const { return std::sqrt(x * x + y * y); }
    static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Left implicit, so a Vector2 can be passed where a Vector3 is expected; it lands on the plane
    // z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
};

}  // namespace platform
