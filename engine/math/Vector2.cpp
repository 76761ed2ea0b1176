/*
 * Computes lengths, angles, interpolation and damped motion for pairs of floats. The functions
 * keep no state between calls: SmoothDamp's velocity is held by the caller, who passes the same
 * variable back at each step. MoveTowards and ClampMagnitude compare squared lengths and take a
 * square root only when they must rescale.
 */
#include "engine/math/Vector2.h"

#include "engine/math/FloatText.h"

namespace engine {

Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    if (length > Mathf::NormalizeThreshold)
        return *this / length;
    return Zero();
}

std::string Vector2::ToString() const {
    return FloatText::Tuple({x, y});
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Squaring loses the sign of a negative step: without the sign check, a step of -3 at distance
    // 2 would pass as 4 <= 9 and jump to the target. The zero test prevents 0 / 0 below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 normal) {
    return inDirection - 2.0f * Dot(normal, inDirection) * normal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqrLength = v.SqrMagnitude();
    if (sqrLength > maxLength * maxLength)
        return v / std::sqrt(sqrLength) * maxLength;
    return v;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x, the decay over this step; it is 1 when deltaTime is 0, which leaves the
    // velocity unchanged.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrLength = change.SqrMagnitude();
    if (sqrLength > maxChange * maxChange)
        change = change / std::sqrt(sqrLength) * maxChange;
    // Moves the goal to match the clamped change; originalTarget keeps the real one for the
    // overshoot test.
    target = current - change;
    Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector2 output = target + (change + temp) * exp;
    // Positive once the output lies beyond the target: going from 0 to 10, an output of 10.5 gives
    // 10 * 0.5 = 5, so it snaps to 10 and stops.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

} // namespace engine
