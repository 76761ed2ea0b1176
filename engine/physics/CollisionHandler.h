#pragma once
// Implemented by components that react to contacts of their object: bodies touching, colliders
// entering trigger volumes, particles hitting colliders. The object's enabled components that
// implement it get each message, in their order on the object. All of them come in the fixed step,
// after the simulation (see PhysicsWorld), except the exits of a collider that leaves the world, which
// come at once.
//
// Who gets what, for two colliders A and B touching or overlapping where at least one is part of a
// rigid body (see Collider.h):
//   - both solid, at least one body dynamic: collision messages. A's object (and the object of A's body,
//     when that is another) gets OnCollisionEnter(collision with B), and B's likewise; Enter in the
//     first step they touch, Stay in every step after it while they touch, Exit in the first step
//     they no longer do.
//   - either a trigger: trigger messages, the same way: A's side gets OnTriggerEnter(B), B's side
//     OnTriggerEnter(A). Triggers do not push anything. Kinematic bodies count as bodies here.
//   - two parts of the same body never touch each other.
// A collider that leaves the world (disabled, its object deactivated or destroyed) ends its contacts
// and overlaps at that moment: the exit messages go, with it still alive, to the components of both
// sides that are still enabled on active objects. Changing isTrigger while touching ends the contact
// of the old kind and begins one of the new kind at the next step.
//
// Particles (ParticleCollision): for each object whose colliders particles of the system hit in a
// step, the system's object gets OnParticleCollision(that object), and that object gets
// OnParticleCollision(the system's object); ParticleCollision::GetCollisionEvents gives the hits.

namespace engine {

class Collider;
class GameObject;
struct Collision;

class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;

    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    /// `other` is the collider on the other side (the trigger, or what entered it).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    /// Particles hit `other`: the object hit, on the particle system's side; the particle system's
    /// object, on the side hit.
    virtual void OnParticleCollision(GameObject& other) { (void)other; }
};

} // namespace engine
