#pragma once
// A capsule collider: the points within `radius` of a segment through `center` (object space) along
// the object's axis `direction`; `height` is the full length, caps included. At world scale the
// height grows with the scale along that axis and the radius with the larger of the other two; a
// height below twice the radius makes a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static void Register(TypeRegistry& registry);

    /// The object axis the capsule lies along.
    enum class Direction { X, Y, Z };

    /// The capsule's centre in the object's own space.
    Vector3 center;
    /// Metres before scaling.
    float radius = 0.5f;
    /// Metres end to end, caps included, before scaling.
    float height = 2;
    Direction direction = Direction::Y;

protected:
    ShapeKey Key() const override;
    Vector3 LocalCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) override;
    bool CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                   ShapeIntersection::Contact& contact) const override;

private:
    float worldRadius_ = 0;
    Vector3 halfSegment_;
};

} // namespace engine
