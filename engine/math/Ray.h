#pragma once
// A half-line from an origin along a unit direction, for picking and line-of-sight tests.

#include "engine/math/Vector3.h"

#include <string>

namespace engine {

struct Ray {
    /// Where the ray starts.
    Vector3 origin;
    /// Unit length, or zero when the ray was built from a (nearly) zero direction.
    Vector3 direction = Vector3::Forward();

    /// From the world origin along +z.
    constexpr Ray() = default;
    /// `direction` is normalised here.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    /// "Origin: (x, y, z), Dir: (x, y, z)".
    std::string ToString() const;
};

} // namespace engine
