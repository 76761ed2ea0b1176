#pragma once
// One particle of a system hitting a collider in a fixed step (ParticleCollision).

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ParticleCollisionEvent {
    /// Where the particle touched the collider's surface, world space.
    Vector3 intersection;
    /// The surface's outward unit normal there.
    Vector3 normal;
    /// The particle's velocity as it hit (metres a second, world space).
    Vector3 velocity;
    /// The collider hit; reads as null once it is destroyed.
    Ref<Collider> colliderComponent;
};

} // namespace engine
