#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0. The side the normal points to is the
// positive side.

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

struct Plane {
    /// Unit length (zero if built from a zero normal).
    Vector3 normal = Vector3::Up();
    /// Signed distance from the plane to the origin along the normal: -Dot(normal, any point on it).
    float distance = 0.0f;

    /// The ground plane y = 0, facing up.
    constexpr Plane() = default;
    /// The plane through `point` facing `normal` (normalised here).
    Plane(Vector3 normal, Vector3 point);
    /// The plane facing `normal` (normalised here) with the given distance term.
    Plane(Vector3 normal, float distance);
    /// The plane through three points; the normal faces the side from which a, b, c run clockwise
    /// (Cross(b - a, c - a) in this left-handed space).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    /// Signed distance of `point`: positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// True strictly on the normal's side.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    /// The same plane facing the other way.
    Plane Flipped() const { return Plane(-normal, -distance); }
    /// Where the ray meets the plane. True with `enter` the distance along the ray when the plane is
    /// ahead of the origin (enter > 0). False when it is behind (then `enter` is that negative
    /// distance), when the origin lies on it (enter = 0) or when the ray is parallel to it (enter = 0).
    bool Raycast(const Ray& ray, float& enter) const;
    /// "(normal: (x, y, z), distance: d)".
    std::string ToString() const;
};

} // namespace engine
