#pragma once
// One point where two colliders touch, as a collision message gives it to one of them ("this" side).

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    /// The point on the other collider's surface, world space.
    Vector3 point;
    /// Unit normal out of the other collider's surface, towards this one (up, for a body resting on
    /// the ground).
    Vector3 normal;
    /// Distance between the surfaces there, in metres; negative when they overlap.
    float separation = 0;
    /// This side's collider; reads as null once it is destroyed.
    Ref<Collider> thisCollider;
    /// The other side's collider.
    Ref<Collider> otherCollider;
};

} // namespace engine
