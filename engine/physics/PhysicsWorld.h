#pragma once
// The physics world of one engine (a module service, see Engine::Service): the colliders that take
// part in queries and contacts, the rigid bodies, and the particle systems that collide, held in a
// Bullet dynamics world; the world's gravity and the engine-wide trigger switch.
//
// Colliders join the world when they become enabled on an active object and leave it when that ends
// (OnEnable, OnDisable), so a disabled collider, a collider on an inactive object and one whose object
// has been destroyed are never hit. Their poses follow their transforms: before every query and in
// every fixed step the world compares each collider's transform chain (local position, rotation and
// scale of the object and its parents, and the parents themselves) and its shape fields with what it
// last saw, and moves or reshapes in Bullet only what changed. Layers and trigger flags are read at
// query time and at every step. Queries are in Physics.h. Rigid bodies join and leave the same way.
//
// Each fixed step (the engine's FixedStep hook, after every component's FixedUpdate), in this order:
//   1. colliders are brought up to date with their transforms; each finds the body it is part of
//   2. each body takes its shape, fields, pose and the forces added since the last step (Rigidbody.h)
//   3. Bullet steps the bodies by Time::FixedDeltaTime; the dynamic bodies' objects are put where they
//      went, and the kinematic ones' where a move took them
//   4. collision and trigger messages (CollisionHandler.h)
//   5. particle collisions: each colliding particle system's particles are swept against the colliders
//      and their messages sent (ParticleCollision.h)
// No step runs in a frame of 0 seconds or less (Time::NextFixedStep), so nothing moves and no velocity
// is derived from such a frame.

#include "engine/core/Object.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

class btCollisionObject;

namespace engine {

class Collider;
class Engine;
class ParticleCollision;
class Rigidbody;

class PhysicsWorld {
public:
    /// What a Bullet collision object's user index says it is.
    static constexpr int kColliderObject = 1; ///< a collider's own object (user pointer: the Collider)
    static constexpr int kBodyObject = 2;     ///< a rigid body (user pointer: the Rigidbody)

    /// Adds the fixed-step hook and the scene-loaded listener to the current engine, and the routing of
    /// pointer presses to colliders (WorldPointerEvents).
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current engine's world.
    static PhysicsWorld& Current();

    /// One cast (see Physics): a ray when `radius` is 0, else a sphere. With `all`, every collider hit,
    /// nearest first; else at most the nearest.
    std::vector<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                 Physics::Triggers triggers, bool all);

    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Metres a second², world space; (0, -9.81, 0) unless set.
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }

    /// Brings every collider's pose and shape up to date with its transform and fields; done before
    /// every query and fixed step.
    void SyncColliders();
    /// One fixed step (see the top of this file); run by the FixedStep hook.
    void Step();

    /// Number of colliders in the world.
    size_t colliderCount() const { return colliders_.size(); }
    /// Number of rigid bodies in the world.
    size_t bodyCount() const { return bodies_.size(); }
    /// Pairs of colliders touching or overlapping as of the last step.
    size_t contactCount() const { return contacts_.pairCount(); }

private:
    friend class Collider;
    friend class ParticleCollision;
    friend class Rigidbody;
    struct Bullet;

    void Add(Collider& collider);
    /// Takes the collider out; its contacts end, and with `sendExits` their exit messages are sent.
    void Remove(Collider& collider, bool sendExits = true);
    /// Puts a collider's collision object in Bullet's world (again), after a shape or role change.
    void Readd(Collider& collider);
    void Moved(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddParticles(ParticleCollision& particles);
    void RemoveParticles(ParticleCollision& particles);
    /// Finds each collider's body, when a collider or body came or went or a collider changed parents.
    void AssignBodies();
    void StepBodies(float step);
    void GatherContacts();
    /// The collider a contact point names: the object itself, or child `index` of a body's shape.
    static Collider* ColliderOf(const btCollisionObject* object, int index);

    Engine* engine_ = nullptr;
    int fixedHook_ = 0;
    unsigned long long sceneListener_ = 0;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_; // in the order they joined
    std::vector<Rigidbody*> bodies_;   // in the order they joined
    std::vector<ParticleCollision*> particles_;
    ContactEvents contacts_;
    unsigned long long nextOrder_ = 0;
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = false;
    bool bodiesChanged_ = false; // a collider or body came or went since AssignBodies
};

} // namespace engine
