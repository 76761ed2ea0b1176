#include "engine/math/Quaternion.h"

#include "engine/math/FloatText.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

Quaternion Add(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
float Length(Quaternion q) {
    return std::sqrt(Quaternion::Dot(q, q));
}

// Degrees wrapped into [0, 360), with -0 and values that round up to 360 reported as 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return (result >= 360.0f || result == 0.0f) ? 0.0f : result;
}

// The rotation whose matrix has the unit, orthogonal columns right, up and forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Branch on the largest diagonal term so the square root is taken of a value well away from 0.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + w t + u x t with u = (x, y, z) and t = 2 u x v: q v q* without building a matrix.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // yaw * pitch * roll multiplied out; double keeps the half-angle products accurate.
    double halfX = x * kRadiansPerDegree * 0.5;
    double halfY = y * kRadiansPerDegree * 0.5;
    double halfZ = z * kRadiansPerDegree * 0.5;
    double sx = std::sin(halfX), cx = std::cos(halfX);
    double sy = std::sin(halfY), cy = std::cos(halfY);
    double sz = std::sin(halfZ), cz = std::cos(halfZ);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length == 0.0)
        return Vector3::Zero();
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;
    // Rows of the rotation matrix R = Ry(yaw) Rx(pitch) Rz(roll): m12 = -sin(pitch),
    // (m02, m22) = cos(pitch) (sin, cos)(yaw), (m10, m11) = cos(pitch) (sin, cos)(roll).
    double m02 = 2.0 * (qx * qz + qy * qw);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double m10 = 2.0 * (qx * qy + qz * qw);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qx * qw);
    double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    double pitch = std::atan2(-m12, cosPitch);
    double yaw, roll;
    if (cosPitch > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down only yaw - roll (or yaw + roll) is defined; give it all to yaw.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double m20 = 2.0 * (qx * qz - qy * qw);
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch / kRadiansPerDegree), WrapDegrees(yaw / kRadiansPerDegree),
            WrapDegrees(roll / kRadiansPerDegree)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero())
        return Identity();
    float half = angle * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalized();
    float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // atan2 rather than acos(w) keeps small angles accurate.
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    if (sinHalf < 1e-6f)
        axis = Vector3::Right();
    else
        axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

Quaternion Quaternion::Normalized() const {
    float length = Length(*this);
    if (length <= Mathf::NormalizeThreshold)
        return Identity();
    return Scaled(*this, 1.0f / length);
}

std::string Quaternion::ToString() const {
    return FloatText::Tuple({x, y, z, w});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f)
        return Identity();
    return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqrLength);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // For unit a and b the half-angle of the relative rotation is 2 atan2(|a - b|, |a + b|) (b flipped to
    // the same hemisphere); unlike 2 acos(|dot|) it stays accurate for tiny angles.
    if (Dot(a, b) < 0.0f)
        b = Scaled(b, -1.0f);
    float difference = Length(Add(a, Scaled(b, -1.0f)));
    float sum = Length(Add(a, b));
    return 4.0f * std::atan2(difference, sum) * Mathf::Rad2Deg;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero())
        return Identity();
    Vector3 right = Vector3::Cross(up, f);
    // Also true for a zero up.
    if (right.SqrMagnitude() <= 1e-12f * up.SqrMagnitude())
        return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero())
        return Identity();
    float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        Vector3 axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (a x b, a.b) turns a by twice the angle onto b; adding the identity before normalising halves it.
    Vector3 axis = Vector3::Cross(a, b);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = Scaled(b, -1.0f);
        cosine = -cosine;
    }
    if (cosine > 0.9995f) // nearly the same rotation: sin(theta) is too small to divide by
        return LerpUnclamped(a, b, t);
    float theta = std::acos(cosine);
    float sinTheta = std::sin(theta);
    float weightA = std::sin((1.0f - t) * theta) / sinTheta;
    float weightB = std::sin(t * theta) / sinTheta;
    return Add(Scaled(a, weightA), Scaled(b, weightB)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f)
        b = Scaled(b, -1.0f);
    return Add(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle <= maxDegreesDelta || angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

} // namespace engine
