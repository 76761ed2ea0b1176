/*
 * Does the longer float vector maths: interpolation, projection, angles, turning and damped
 * following, built on the inline operators and lengths. Vectors go in and out by value and no
 * state is kept between calls; SmoothDamp alone writes through an argument, its `velocity`, which
 * the caller must keep from one call to the next. Lerp clamps and hands over to LerpUnclamped,
 * ProjectOnPlane subtracts Project, and RotateTowards falls back to MoveTowards when a direction
 * is missing. Normalized, Project, Angle and RotateTowards test for a near-zero length before
 * dividing by it.
 */
#include "engine/math/Vector3.h"

#include "engine/math/FloatText.h"

namespace engine {

Vector3 Vector3::Normalized() const {
    float length = Magnitude();
    if (length > Mathf::NormalizeThreshold)
        return *this / length;
    return Zero();
}

std::string Vector3::ToString() const {
    return FloatText::Tuple({x, y, z});
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // The zero test keeps the division below from 0 / 0, also for a negative delta. The sign is
    // tested because squaring would hide it. From (0, 0, 0) to (3, 0, 4) with delta 2 the distance
    // is 5 and the result (1.2, 0, 1.6).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqrLength = onNormal.SqrMagnitude();
    // The threshold is squared to match the squared length, which saves a root.
    if (sqrLength <= Mathf::NormalizeThreshold * Mathf::NormalizeThreshold)
        return Zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 normal) {
    // (1, -1, 0) on normal (0, 1, 0) has dot -1 and becomes (1, 1, 0). A normal of length k would
    // scale the correction by k squared.
    return inDirection - 2.0f * Dot(normal, inDirection) * normal;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength)
        return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrLength = change.SqrMagnitude();
    if (sqrLength > maxChange * maxChange)
        change = change / std::sqrt(sqrLength) * maxChange;
    // The working target follows the clamped change, so the step is never computed from more than
    // maxChange away; the real one stays in originalTarget for the overshoot test.
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot means the output lies beyond the target as seen from `current`. It then lands
    // on the target and drops its velocity, so it does not swing back.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentLength = current.Magnitude();
    float targetLength = target.Magnitude();
    if (currentLength <= Mathf::NormalizeThreshold || targetLength <= Mathf::NormalizeThreshold)
        return MoveTowards(current, target, maxMagnitudeDelta);

    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    if (angle <= maxRadiansDelta)
        return to * length;

    // The turn happens in the plane of the two directions, spanned by `from` and the unit part of `to`
    // perpendicular to it; for opposite directions any perpendicular will do.
    Vector3 side = to - from * cosine;
    if (side.SqrMagnitude() < 1e-12f) {
        // Up is nearly parallel to a steep `from`, and their cross product would be too short to
        // give a direction; Right takes over from |y| = 0.9.
        side = Cross(from, std::fabs(from.y) < 0.9f ? Up() : Right());
    }
    side.Normalize();
    // Turning away ends opposite the target: with 120 degrees between the two, at most 60 more are
    // left, so a request of -90 becomes -60.
    float step = maxRadiansDelta < 0.0f ? Mathf::Max(maxRadiansDelta, angle - Mathf::PI) : maxRadiansDelta;
    return (from * std::cos(step) + side * std::sin(step)) * length;
}

} // namespace engine
