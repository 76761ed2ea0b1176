#pragma once
// What a ray or sphere cast hit.

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    /// The contact on the collider's surface, world space.
    Vector3 point;
    /// The surface's outward unit normal there, world space.
    Vector3 normal;
    /// How far the cast went before it touched, in metres along the ray from its origin (for a sphere
    /// cast, how far its centre went).
    float distance = 0;
    /// The collider hit; reads as null once it is destroyed.
    Ref<Collider> collider;

    /// The hit collider's transform; null once it is gone.
    Transform* transform() const;
    /// The hit collider's object; null once it is gone.
    GameObject* gameObject() const;
};

} // namespace engine
