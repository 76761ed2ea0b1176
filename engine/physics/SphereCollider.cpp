/*
 * Sizes a sphere for Bullet and for the engine's own casts from one cached radius: MakeShape
 * computes it and CastLocal reads it, so a cast uses the radius of the last shape made, and 0
 * before the first.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeRegistry.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::Register(TypeRegistry& r) {
    r.Component<SphereCollider, Collider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

Collider::ShapeKey SphereCollider::Key() const {
    ShapeKey k;
    k.values = {center.x, center.y, center.z, radius};
    return k;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) {
    // Absolute values keep the radius positive on a mirrored object: scale (-2, 1, 1) with radius
    // 0.5 gives 1.
    const float factor = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    worldRadius_ = std::max(radius, 0.0f) * factor;
    return std::make_unique<btSphereShape>(worldRadius_);
}

bool SphereCollider::CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float castRadius,
                               ShapeIntersection::Contact& contact) const {
    return ShapeIntersection::Sphere(origin, direction, maxDistance, castRadius, worldRadius_, contact);
}

} // namespace engine
