#pragma once
// A 3D vector of floats: positions, directions and Euler angles. The world is left-handed and y-up: +x is
// right, +y up and +z forward.

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

struct Vector3 {
    /// Components; all zero by default.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    /// The zero vector.
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// (v.x, v.y, 0).
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    /// Drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    /// Constant vectors; the axes follow the left-handed, y-up world.
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    /// Length.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length; cheaper than Magnitude() for comparisons.
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector with length 1, or zero when its length is not above 1e-5.
    Vector3 Normalized() const;
    /// Normalises in place by the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// "(x, y, z)" with each value in shortest round-trip text.
    std::string ToString() const;

    /// Sum of the component products.
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// The usual cross product formula; in this left-handed space Cross(Right, Up) = Forward and
    /// Cross(Up, Forward) = Right.
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    /// a + (b - a) * t with t clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Moves towards `target` by at most `maxDistanceDelta` without overshooting; negative moves away.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    /// Component-wise product.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise minimum.
    static Vector3 Min(Vector3 a, Vector3 b);
    /// Component-wise maximum.
    static Vector3 Max(Vector3 a, Vector3 b);
    /// The part of `v` along `onNormal` (which need not be unit); zero when `onNormal` is not longer
    /// than 1e-5.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    /// The part of `v` perpendicular to `planeNormal`: v - Project(v, planeNormal).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// Unsigned angle between the two directions in degrees, [0, 180] (cosine clamped to [-1, 1]); 0 when
    /// either is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Angle() made negative when Cross(from, to) points away from `axis`; about Up, turning from
    /// Forward to Right is +90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// `inDirection` mirrored by the plane with unit normal `normal`.
    static Vector3 Reflect(Vector3 inDirection, Vector3 normal);
    /// `v` shortened to `maxLength` (which must not be negative) when longer; otherwise unchanged.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Mathf::SmoothDamp per vector: the change is clamped by length and the overshoot test uses the
    /// dot product. `deltaTime` comes before `maxSpeed`.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
    /// Turns the direction of `current` towards that of `target` by at most `maxRadiansDelta` (radians,
    /// never past it; negative turns away, at most until opposite) while its length moves towards the
    /// target's by at most `maxMagnitudeDelta`. With a (nearly) zero vector it is MoveTowards.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);

    /// Component-wise arithmetic with vectors and scalars; dividing by 0 gives infinities or NaN.
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    /// Approximate: true when the squared length of the difference is below 1e-10. Not transitive.
    friend bool operator==(Vector3 a, Vector3 b) {
        return (a - b).SqrMagnitude() < Mathf::SqrEqualityTolerance;
    }
};

} // namespace engine
