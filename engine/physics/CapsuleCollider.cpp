/*
 * Builds a Bullet capsule from the fields and casts against the same dimensions. MakeShape reduces
 * radius, height and axis to a world radius and half the inner segment, and CastLocal uses those
 * stored results, so it depends on MakeShape having run for the current scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeRegistry.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::Register(TypeRegistry& r) {
    r.Enum<Direction>("CapsuleCollider.Direction")
        .Value("X", Direction::X)
        .Value("Y", Direction::Y)
        .Value("Z", Direction::Z);
    r.Component<CapsuleCollider, Collider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

Collider::ShapeKey CapsuleCollider::Key() const {
    ShapeKey k;
    k.values = {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
    return k;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) {
    const Vector3 s(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
    const int axis = static_cast<int>(direction);
    const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    // A capsule's cross-section stays round under uneven scale, so the larger of the two other
    // axes sets the radius.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    worldRadius_ = std::max(radius, 0.0f) * across;
    // Radius 0.5 and height 2 along Y at scale (2, 3, 1) give world radius 1 and half 3 - 1 = 2. A
    // short or negative height clamps to 0.
    const float half = std::max(height * along * 0.5f - worldRadius_, 0.0f);
    halfSegment_ = axis == 0 ? Vector3(half, 0, 0) : axis == 1 ? Vector3(0, half, 0) : Vector3(0, 0, half);
    // Bullet takes the distance between the cap centres, not the full height: 4 in that example,
    // for 6 end to end.
    if (axis == 0)
        return std::make_unique<btCapsuleShapeX>(worldRadius_, 2 * half);
    if (axis == 2)
        return std::make_unique<btCapsuleShapeZ>(worldRadius_, 2 * half);
    return std::make_unique<btCapsuleShape>(worldRadius_, 2 * half);
}

bool CapsuleCollider::CastLocal(Vector3 origin, Vector3 dir, float maxDistance, float castRadius,
                                ShapeIntersection::Contact& contact) const {
    return ShapeIntersection::Capsule(origin, dir, maxDistance, castRadius, halfSegment_, worldRadius_,
                                      contact);
}

} // namespace engine
