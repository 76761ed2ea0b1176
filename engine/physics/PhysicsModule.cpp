/*
 * Calls the Register function of each physics type in turn, so that one call makes the whole
 * module known to a type registry.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ParticleCollision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    Physics::Register(registry);
    LayerMask::Register(registry);
    // Goes before the collider kinds: MeshCollider, for one, names Collider as its base when it
    // registers.
    Collider::Register(registry);
    BoxCollider::Register(registry);
    SphereCollider::Register(registry);
    CapsuleCollider::Register(registry);
    MeshCollider::Register(registry);
    Rigidbody::Register(registry);
    ParticleCollision::Register(registry);
}

} // namespace engine
