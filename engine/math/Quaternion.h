#pragma once
// A rotation as a unit quaternion (x, y, z, w). a * b applies b first, then a. Angles are in degrees and,
// the world being left-handed, a positive angle turns clockwise as seen from the tip of the axis: a positive
// yaw about +y turns +z (forward) towards +x (right), a positive pitch about +x turns forward downwards.
// Functions taking rotations expect unit quaternions; only Normalize and Inverse cope with others.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

struct Quaternion {
    /// Components: (x, y, z) = axis * sin(angle / 2), w = cos(angle / 2).
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The identity rotation (unlike the other maths types, not all zeros).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// No rotation: (0, 0, 0, 1).
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// The rotation that rolls by `z` about +z first, then pitches by `x` about +x, then yaws by `y`
    /// about +y (degrees): Euler(x, y, z) = yaw * pitch * roll.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    /// The angles Euler() would take to build this rotation, each in [0, 360). They read back what went
    /// in while the pitch is within (-90, 90); at a pitch of +-90 the roll is reported as 0.
    Vector3 EulerAngles() const;

    /// Rotation by `angle` degrees about `axis` (normalised here); identity for a (nearly) zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// The angle in degrees, [0, 360], and unit axis of this rotation; the axis is (1, 0, 0) when the
    /// angle is (nearly) 0 or 360.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    /// Length 1, or identity when the length is not above 1e-5.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    static Quaternion Normalize(Quaternion q) { return q.Normalized(); }
    /// "(x, y, z, w)" with each value in shortest round-trip text.
    std::string ToString() const;

    /// The reverse rotation: the conjugate divided by the squared length (the conjugate for unit
    /// quaternions); identity for a zero quaternion.
    static Quaternion Inverse(Quaternion q);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees, [0, 180], of the rotation that takes `a` to `b` (q and -q are the same rotation).
    static float Angle(Quaternion a, Quaternion b);

    /// The rotation that turns +z onto `forward` and +y as close to `up` as possible. Identity for a
    /// forward not longer than 1e-5; when forward is parallel to up (or up is zero) the result is the
    /// shortest-arc turn of +z onto forward, so looking straight up or down has no yaw or roll.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Shortest-arc rotation turning the direction `from` onto `to`; identity if either is (nearly) zero.
    /// For opposite directions it is a half turn about an axis perpendicular to `from`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Spherical interpolation along the shorter arc with t clamped to [0, 1]; constant angular speed.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Slerp with t unclamped, extrapolating outside [0, 1].
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear interpolation with t clamped to [0, 1], along the shorter arc (b is negated when
    /// Dot(a, b) < 0). Cheaper than Slerp but faster in the middle than at the ends.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns `from` towards `to` by at most `maxDegreesDelta`, landing exactly on `to`; negative turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    /// Composition: the rotation `b` followed by `a`.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    /// `v` rotated by `q`.
    friend Vector3 operator*(Quaternion q, Vector3 v);
    /// Approximately the same quaternion: Dot(a, b) > 1 - 1e-6. Sign-sensitive, so q and -q (the same
    /// rotation) are not equal; compare rotations with Angle() for that.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
};

} // namespace engine
