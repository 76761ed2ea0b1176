#pragma once
// A sphere collider of `radius` metres around `center` (object space). The radius grows with the
// largest of the object's world scale factors, so the shape stays a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static void Register(TypeRegistry& registry);

    /// The sphere's centre in the object's own space.
    Vector3 center;
    /// Metres before scaling; a negative radius counts as 0.
    float radius = 0.5f;

protected:
    ShapeKey Key() const override;
    Vector3 LocalCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) override;
    bool CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                   ShapeIntersection::Contact& contact) const override;

private:
    float worldRadius_ = 0;
};

} // namespace engine
