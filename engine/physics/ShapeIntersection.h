#pragma once
// Exact first-contact tests of a moving point or sphere against the primitive shapes, in the shape's
// own frame (the shape centred on the origin, axis-aligned, in world units). A ray starting inside the
// shape, or a sphere that overlaps it at its start, does not hit it: a query never reports what it
// starts in.

#include "engine/math/Vector3.h"

namespace engine {

class ShapeIntersection {
public:
    /// Where a cast first touches a shape: `distance` along the unit direction, and the shape's
    /// outward unit normal at the contact.
    struct Contact {
        float distance = 0;
        Vector3 normal;
    };

    /// A sphere of radius `radius` (0: a ray) from `origin` along unit `direction`, up to `maxDistance`,
    /// against a sphere of radius `sphereRadius` at the origin.
    static bool Sphere(Vector3 origin, Vector3 direction, float maxDistance, float radius, float sphereRadius,
                       Contact& contact);
    /// ... against a capsule: the points within `capsuleRadius` of the segment from -`halfSegment` to
    /// +`halfSegment` (a vector along the capsule's axis, half the length of the straight part).
    static bool Capsule(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                        Vector3 halfSegment, float capsuleRadius, Contact& contact);
    /// ... against a box of half-size `extents`.
    static bool Box(Vector3 origin, Vector3 direction, float maxDistance, float radius, Vector3 extents,
                    Contact& contact);

private:
    static bool Segment(Vector3 origin, Vector3 direction, float maxDistance, Vector3 a, Vector3 b, float r,
                        Contact& contact);
};

} // namespace engine
