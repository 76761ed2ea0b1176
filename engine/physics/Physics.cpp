/*
 * Forwards each query and setting to the PhysicsWorld of the current engine and keeps no state of
 * its own. All casts end in PhysicsWorld::Cast: a radius of 0 makes it a ray, and the last
 * argument chooses between every hit and just the nearest. The world is looked up again on each
 * call, so nothing here outlives a change of engine.
 */
#include "engine/physics/Physics.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

void Physics::Register(TypeRegistry& r) {
    r.Enum<Triggers>("Physics.Triggers")
        .Value("Default", Triggers::Default)
        .Value("Ignore", Triggers::Ignore)
        .Value("Hit", Triggers::Hit);
}

// With the last argument false, Cast returns at most one hit, the nearest. It is copied out only
// when there is one, which keeps the caller's hit as it was on a miss.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers) {
    std::vector<RaycastHit> hits =
        PhysicsWorld::Current().Cast(ray, 0, maxDistance, layerMask, triggers, false);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            Triggers triggers) {
    return PhysicsWorld::Current().Cast(ray, 0, maxDistance, layerMask, triggers, true);
}

// A negative or NaN radius finds nothing, because Cast turns it away before searching.
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         Triggers triggers) {
    std::vector<RaycastHit> hits =
        PhysicsWorld::Current().Cast(ray, radius, maxDistance, layerMask, triggers, false);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               Triggers triggers) {
    return PhysicsWorld::Current().Cast(ray, radius, maxDistance, layerMask, triggers, true);
}

bool Physics::ScreenRaycast(const Camera& camera, Vector2 screenPoint, RaycastHit& hit, float maxDistance,
                            int layerMask, Triggers triggers) {
    // Only x and y choose the ray; the z of the screen point is passed as 0.
    return Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit, maxDistance, layerMask,
                   triggers);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().SetQueriesHitTriggers(hit);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

} // namespace engine
