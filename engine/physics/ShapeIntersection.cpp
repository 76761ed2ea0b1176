#include "engine/physics/ShapeIntersection.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Axis(const Vector3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

Vector3 UnitAxis(int i, float sign) {
    return i == 0 ? Vector3(sign, 0, 0) : i == 1 ? Vector3(0, sign, 0) : Vector3(0, 0, sign);
}

// The point of the segment a-b nearest to p.
Vector3 NearestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// Entry of a ray into a sphere of radius r around c; false when it starts inside or misses.
bool RaySphere(Vector3 o, Vector3 d, float maxDistance, Vector3 c, float r, ShapeIntersection::Contact& out) {
    const Vector3 m = o - c;
    const float cc = m.SqrMagnitude() - r * r;
    if (cc <= 0)
        return false;
    const float b = Vector3::Dot(m, d);
    const float disc = b * b - cc;
    if (b > 0 || disc < 0)
        return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance)
        return false;
    out.distance = t;
    out.normal = (m + d * t).Normalized();
    return true;
}

} // namespace

bool ShapeIntersection::Sphere(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                               float sphereRadius, Contact& contact) {
    return RaySphere(origin, direction, maxDistance, Vector3::Zero(), sphereRadius + radius, contact);
}

bool ShapeIntersection::Segment(Vector3 o, Vector3 d, float maxDistance, Vector3 a, Vector3 b, float r,
                                Contact& contact) {
    if ((o - NearestOnSegment(o, a, b)).SqrMagnitude() <= r * r)
        return false; // starts inside
    bool found = false;
    Contact best;
    best.distance = maxDistance;
    // The side of the capsule: the infinite cylinder about a-b, between the two end planes.
    const Vector3 ba = b - a, oa = o - a;
    const float baba = ba.SqrMagnitude(), bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    const float k2 = baba - bard * bard;
    if (baba > 0 && k2 > 1e-12f * baba) {
        const float k1 = baba * Vector3::Dot(oa, d) - baoa * bard;
        const float k0 = baba * oa.SqrMagnitude() - baoa * baoa - r * r * baba;
        const float h = k1 * k1 - k2 * k0;
        if (h >= 0) {
            const float t = (-k1 - std::sqrt(h)) / k2;
            const float y = baoa + t * bard;
            if (t >= 0 && t <= best.distance && y > 0 && y < baba) {
                best.distance = t;
                best.normal = (oa + d * t - ba * (y / baba)) / r;
                found = true;
            }
        }
    }
    // The two caps.
    for (Vector3 end : {a, b}) {
        Contact cap;
        if (RaySphere(o, d, best.distance, end, r, cap)) {
            best = cap;
            found = true;
        }
    }
    if (found)
        contact = best;
    return found;
}

bool ShapeIntersection::Capsule(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                                Vector3 halfSegment, float capsuleRadius, Contact& contact) {
    return Segment(origin, direction, maxDistance, -halfSegment, halfSegment, capsuleRadius + radius,
                   contact);
}

bool ShapeIntersection::Box(Vector3 o, Vector3 d, float maxDistance, float radius, Vector3 e,
                            Contact& contact) {
    // Starts inside: within `radius` of the box.
    const Vector3 outside(std::max(std::abs(o.x) - e.x, 0.0f), std::max(std::abs(o.y) - e.y, 0.0f),
                          std::max(std::abs(o.z) - e.z, 0.0f));
    if (outside.SqrMagnitude() <= radius * radius)
        return false;

    // The box grown by `radius` on every side, by slabs.
    float tNear = -INFINITY, tFar = INFINITY;
    int nearAxis = 0;
    float nearSign = 0;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), ei = Axis(e, i) + radius;
        if (std::abs(di) < 1e-12f) {
            if (std::abs(oi) > ei)
                return false;
            continue;
        }
        float t1 = (-ei - oi) / di, t2 = (ei - oi) / di;
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::min(tFar, t2);
    }
    if (tNear > tFar || tFar < 0 || tNear > maxDistance)
        return false;
    if (tNear >= 0) {
        // A hit on a flat face: the contact lies within the box's own extents on the other two axes.
        const Vector3 p = o + d * tNear;
        bool onFace = true;
        for (int i = 0; i < 3; ++i)
            if (i != nearAxis && std::abs(Axis(p, i)) > Axis(e, i))
                onFace = false;
        if (onFace || radius <= 0) {
            contact.distance = tNear;
            contact.normal = UnitAxis(nearAxis, nearSign);
            return true;
        }
    }
    if (radius <= 0)
        return false;
    // Near an edge or a corner of the grown box: the rounded edges, capsules around the twelve edges
    // (their caps are the rounded corners).
    bool found = false;
    Contact best;
    best.distance = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (float sj : {-1.0f, 1.0f})
            for (float sk : {-1.0f, 1.0f}) {
                Vector3 a = UnitAxis(j, sj * Axis(e, j)) + UnitAxis(k, sk * Axis(e, k));
                const Vector3 half = UnitAxis(axis, Axis(e, axis));
                Contact c;
                if (Segment(o, d, best.distance, a - half, a + half, radius, c)) {
                    best = c;
                    found = true;
                }
            }
    }
    if (found)
        contact = best;
    return found;
}

} // namespace engine
