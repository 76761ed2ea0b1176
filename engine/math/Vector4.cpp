/*
 * Does the 4D counterparts of the Vector3 operations, with w treated like the other three
 * components in lengths, distances and projections. The functions keep no state, and Lerp clamps t
 * before handing over to LerpUnclamped.
 */
#include "engine/math/Vector4.h"

#include "engine/math/FloatText.h"

namespace engine {

Vector4 Vector4::Normalized() const {
    float length = Magnitude();
    // At or below the threshold the result is zero, not a unit vector. (0, 0, 3, 4) has length 5
    // and gives (0, 0, 0.6, 0.8).
    if (length > Mathf::NormalizeThreshold)
        return *this / length;
    return Zero();
}

std::string Vector4::ToString() const {
    return FloatText::Tuple({x, y, z, w});
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Equal points return here before the division by their distance. A negative delta skips the
    // second test, whose square would hide the sign.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    float sqrLength = onNormal.SqrMagnitude();
    // Compares squares, so the threshold is squared as well.
    if (sqrLength <= Mathf::NormalizeThreshold * Mathf::NormalizeThreshold)
        return Zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

} // namespace engine
