#pragma once
// The physics world of one engine (a module service, see Engine::Service): the colliders that take
// part in queries, held in a Bullet collision world, and the engine-wide trigger switch.
//
// Colliders join the world when they become enabled on an active object and leave it when that ends
// (OnEnable, OnDisable), so a disabled collider, a collider on an inactive object and one whose object
// has been destroyed are never hit. Their poses follow their transforms: before every query and in
// every fixed step the world compares each collider's transform chain (local position, rotation and
// scale of the object and its parents, and the parents themselves) and its shape fields with what it
// last saw, and moves or reshapes in Bullet only what changed. Layers and trigger flags are read at
// query time. Queries are in Physics.h.
//
// Bullet's collision world owns the collision objects now; a dynamics world (a Bullet collision world
// that also steps rigid bodies, in the fixed step), contact and trigger events come on top of the same
// colliders.

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine {

class Collider;
class Engine;

class PhysicsWorld {
public:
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

    /// Brings every collider's pose and shape up to date with its transform and fields; done before
    /// every query and fixed step.
    void SyncColliders();
    /// Number of colliders in the world.
    size_t colliderCount() const { return colliders_.size(); }

private:
    friend class Collider;
    struct Bullet;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Puts a collider's collision object in Bullet's world (again), after a shape change.
    void Readd(Collider& collider);
    void Moved(Collider& collider);

    Engine* engine_ = nullptr;
    int fixedHook_ = 0;
    unsigned long long sceneListener_ = 0;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_; // in the order they joined
    unsigned long long nextOrder_ = 0;
    bool queriesHitTriggers_ = false;
};

} // namespace engine
