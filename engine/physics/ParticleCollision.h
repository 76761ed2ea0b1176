#pragma once
// Makes the particles of the ParticleSystem on the same object collide with the world's colliders.
//
// In every fixed step (PhysicsWorld, after the bodies' messages), each live particle is swept from
// where the last step left it to where it is now, as a sphere of half its size × `radiusScale` (a
// point when that is 0), against the colliders on the layers of `collidesWith`; triggers are passed
// through. A particle that hits dies (Response::Kill) or bounces off the surface (Response::Bounce).
// With `sendCollisionMessages`, the hits of the step are then told, one object hit at a time in the
// order of their first hit: this object gets CollisionHandler::OnParticleCollision(the object hit),
// and the object hit gets OnParticleCollision(this object). During those calls, and until the next
// step, GetCollisionEvents gives the hits. The object hit is the hit collider's own object.
//
// Particles move when the system is simulated (each frame, by the render backend), so a hit is found
// at the first fixed step after the move that crossed the surface; a sweep that starts inside a
// collider does not hit it.

#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleCollisionEvent.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace engine {

class GameObject;
class PhysicsWorld;
class TypeRegistry;

class ParticleCollision : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// What a particle does when it hits a collider.
    enum class Response {
        Kill,   ///< it dies
        Bounce, ///< it leaves the surface mirrored, its speed across the surface scaled by `bounce`
    };

    /// The layers whose colliders particles hit; every layer unless set.
    LayerMask collidesWith{Physics::kAllLayers, {}};
    Response response = Response::Kill;
    /// On a bounce, the share of the speed towards the surface it leaves with (0 to 1).
    float bounce = 0.5f;
    /// A particle's collision radius is its size × radiusScale / 2.
    float radiusScale = 1;
    /// Whether hits raise OnParticleCollision messages.
    bool sendCollisionMessages = true;

    /// Copies into `events` (cleared first) the hits of the last step on colliders of `other`, in the
    /// order they happened; returns how many.
    int GetCollisionEvents(const GameObject& other, std::vector<ParticleCollisionEvent>& events) const;
    /// Every hit of the last step.
    const std::vector<ParticleCollisionEvent>& collisionEvents() const { return events_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    /// Sweeps the particles and sends the messages (see the top of this file).
    void Collide();

    PhysicsWorld* world_ = nullptr; // while enabled
    std::vector<ParticleCollisionEvent> events_;
};

} // namespace engine
