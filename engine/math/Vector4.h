#pragma once
// A 4D vector of floats: homogeneous coordinates, matrix rows and columns, packed shader parameters.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

struct Vector4 {
    /// Components; all zero by default.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// The zero vector.
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// (v.x, v.y, v.z, w): w = 1 makes a point, w = 0 a direction.
    explicit constexpr Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    /// (v.x, v.y, 0, 0).
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    /// Drops w (no perspective divide).
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    /// Drops z and w.
    explicit constexpr operator Vector2() const { return {x, y}; }

    /// Constant vectors.
    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Squared length; cheaper than Magnitude() for comparisons.
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// This vector with length 1, or zero when its length is not above 1e-5.
    Vector4 Normalized() const;
    /// Normalises in place by the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// "(x, y, z, w)" with each value in shortest round-trip text.
    std::string ToString() const;

    /// Sum of the component products.
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    /// Moves towards `target` by at most `maxDistanceDelta` without overshooting; negative moves away.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    /// Component-wise product.
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    /// Component-wise minimum.
    static Vector4 Min(Vector4 a, Vector4 b);
    /// Component-wise maximum.
    static Vector4 Max(Vector4 a, Vector4 b);
    /// The part of `v` along `onNormal`; zero when `onNormal` is not longer than 1e-5.
    static Vector4 Project(Vector4 v, Vector4 onNormal);

    /// Component-wise arithmetic with vectors and scalars; dividing by 0 gives infinities or NaN.
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    /// Approximate: true when the squared length of the difference is below 1e-10. Not transitive.
    friend bool operator==(Vector4 a, Vector4 b) {
        return (a - b).SqrMagnitude() < Mathf::SqrEqualityTolerance;
    }
};

} // namespace engine
