#pragma once
// A box collider: `size` metres along the object's own axes, centred on `center` (object space), both
// scaled by the object's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static void Register(TypeRegistry& registry);

    /// The box's centre in the object's own space.
    Vector3 center;
    /// The full size on each axis before scaling; negative sizes count as positive.
    Vector3 size{1, 1, 1};

protected:
    ShapeKey Key() const override;
    Vector3 LocalCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) override;
    bool CastLocal(Vector3 origin, Vector3 direction, float maxDistance, float radius,
                   ShapeIntersection::Contact& contact) const override;

private:
    Vector3 extents_; // half the size at world scale
};

} // namespace engine
