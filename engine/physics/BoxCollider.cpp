/*
 * Turns the box's fields into a Bullet shape and answers casts against it. MakeShape leaves the
 * half size in extents_ and CastLocal reads it, so a shape must have been made at the current
 * scale before a cast.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

void BoxCollider::Register(TypeRegistry& r) {
    r.Component<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

Collider::ShapeKey BoxCollider::Key() const {
    ShapeKey k;
    k.values = {center.x, center.y, center.z, size.x, size.y, size.z};
    return k;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) {
    // Size (2, 4, 6) at scale (1, -1, 0.5) gives (1, -2, 1.5), stored as (1, 2, 1.5).
    const Vector3 s = Vector3::Scale(size, scale) * 0.5f;
    extents_ = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    auto box = std::make_unique<btBoxShape>(ToBullet(extents_));
    return box;
}

bool BoxCollider::CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                            ShapeIntersection::Contact& contact) const {
    return ShapeIntersection::Box(origin, direction, maxDistance, radius, extents_, contact);
}

} // namespace engine
