#pragma once
// Ray and sphere casts against the colliders of the current engine (its PhysicsWorld), the engine-wide
// switch that lets them hit triggers, and the world's gravity. Every call needs a current engine.
//
// What a cast sees: colliders enabled on objects active in the hierarchy, on a layer of `layerMask`
// (by default every layer but "Ignore Raycast"), triggers only when `triggers` says so (Default: the
// engine-wide switch, off unless switched on, and switched off again at every scene load). Colliders
// are where their transforms are at the moment of the call. A cast that starts inside a collider
// (for a sphere: overlapping it) does not hit that collider. An object whose destruction was asked for
// stays hittable until its destruction is carried out at the end of the frame.

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

class Camera;
class TypeRegistry;

class Physics {
public:
    /// Whether a query hits trigger colliders.
    enum class Triggers {
        Default, ///< as the engine-wide switch says (queriesHitTriggers)
        Ignore,  ///< never
        Hit,     ///< always
    };

    static void Register(TypeRegistry& registry);

    /// The layer queries skip by default (built in, layer 2).
    static constexpr int kIgnoreRaycastLayer = 2;
    /// Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    /// Every layer.
    static constexpr int kAllLayers = ~0;

    /// The nearest hit along `ray` within `maxDistance` metres; false (and `hit` untouched) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::Default);
    /// Every collider the ray hits within `maxDistance`, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              Triggers triggers = Triggers::Default);
    /// The first collider a sphere of `radius` metres touches as its centre moves along `ray`.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers, Triggers triggers = Triggers::Default);
    /// Every collider the moving sphere touches, one hit each, nearest first.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius,
                                                 float maxDistance = Mathf::Infinity,
                                                 int layerMask = kDefaultRaycastLayers,
                                                 Triggers triggers = Triggers::Default);
    /// Raycast along the camera's ray through `screenPoint` (pixels from the lower left), which starts
    /// on its near plane; `maxDistance` is measured from there.
    static bool ScreenRaycast(const Camera& camera, Vector2 screenPoint, RaycastHit& hit,
                              float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                              Triggers triggers = Triggers::Default);

    /// The engine-wide switch: whether queries with Triggers::Default, and pointer presses on
    /// colliders, hit triggers. Off by default; switched off at every scene load, after the loaded
    /// scene's objects have been enabled (so a component that wants it for its scene sets it in Start).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The acceleration that pulls rigid bodies (Rigidbody::useGravity), metres a second², world
    /// space: (0, -9.81, 0) unless set. Kept across scene loads.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

} // namespace engine
