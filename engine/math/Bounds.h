#pragma once
// An axis-aligned box given by its centre and extents (half its size on each axis), for coarse overlap and
// visibility tests. Extents are expected to be non-negative.

#include "engine/math/Vector3.h"

#include <string>

namespace engine {

struct Bounds {
    /// The centre of the box.
    Vector3 center;
    /// Half the size on each axis.
    Vector3 extents;

    /// An empty box at the origin.
    constexpr Bounds() = default;
    /// A box centred on `center` with the full `size` on each axis.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    /// The full size, twice the extents.
    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    /// The corner with the smallest coordinates.
    Vector3 Min() const { return center - extents; }
    /// The corner with the largest coordinates.
    Vector3 Max() const { return center + extents; }
    /// Makes the box span from `min` to `max` (each component of min no larger than that of max).
    void SetMinMax(Vector3 min, Vector3 max);

    /// True inside the box or on its border.
    bool Contains(Vector3 point) const;
    /// Grows the box as little as possible to contain `point`.
    void Encapsulate(Vector3 point);
    /// Grows the box as little as possible to contain `other`.
    void Encapsulate(const Bounds& other);
    /// Grows the size by `amount` on every axis (the extents by half of it).
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// The point of the box (border included) nearest to `point`; `point` itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Squared distance from `point` to the box; 0 inside.
    float SqrDistance(Vector3 point) const;
    /// "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;

    /// Centre and extents compared with the vectors' approximate ==.
    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace engine
