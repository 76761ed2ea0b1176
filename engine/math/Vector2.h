#pragma once
// A 2D vector of floats, for screen positions, map-plane offsets and texture coordinates. x is right and y
// is up.

#include "engine/math/Mathf.h"

#include <string>

namespace engine {

struct Vector2 {
    /// Components; all zero by default.
    float x = 0.0f;
    float y = 0.0f;

    /// The zero vector.
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Constant vectors; the axes follow the left-handed, y-up world.
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    /// Length.
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length; cheaper than Magnitude() for comparisons.
    float SqrMagnitude() const { return x * x + y * y; }
    /// This vector with length 1, or zero when its length is not above 1e-5.
    Vector2 Normalized() const;
    /// Normalises in place by the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// "(x, y)" with each value in shortest round-trip text.
    std::string ToString() const;

    /// Sum of the component products.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    /// Moves towards `target` by at most `maxDistanceDelta` without overshooting; negative moves away.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    /// Component-wise product.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static Vector2 Min(Vector2 a, Vector2 b);
    /// Component-wise maximum.
    static Vector2 Max(Vector2 a, Vector2 b);
    /// Unsigned angle between the two directions in degrees, [0, 180]; 0 when either is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Angle() signed positive when `to` is counter-clockwise from `from` (x towards y).
    static float SignedAngle(Vector2 from, Vector2 to);
    /// `inDirection` mirrored by the line with unit normal `normal`.
    static Vector2 Reflect(Vector2 inDirection, Vector2 normal);
    /// `v` rotated 90 degrees counter-clockwise: (-y, x).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    /// `v` shortened to `maxLength` (which must not be negative) when longer; otherwise unchanged.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// Mathf::SmoothDamp per vector: the change is clamped by length and the overshoot test uses the
    /// dot product. `deltaTime` comes before `maxSpeed`.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);

    /// Component-wise arithmetic with vectors and scalars; dividing by 0 gives infinities or NaN.
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    /// Approximate: true when the squared length of the difference is below 1e-10. Not transitive.
    friend bool operator==(Vector2 a, Vector2 b) {
        return (a - b).SqrMagnitude() < Mathf::SqrEqualityTolerance;
    }
};

} // namespace engine
