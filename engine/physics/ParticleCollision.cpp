/*
 * Sweeps each particle of a system from its previous position to its present one, records what it
 * hits, and then tells the objects involved. PhysicsWorld calls Collide after the bodies'
 * messages, while OnEnable and OnDisable put the component on that world's list and take it off.
 * Collide finishes with the particles before it sends the first message, so handlers find a
 * complete events_.
 */
#include "engine/physics/ParticleCollision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace engine {
namespace {

// A bounced particle starts this far off the surface, so that its next sweep does not start inside.
constexpr float kBounceClearance = 1e-4f;

} // namespace

void ParticleCollision::Register(TypeRegistry& r) {
    r.Enum<Response>("ParticleCollision.Response")
        .Value("Kill", Response::Kill)
        .Value("Bounce", Response::Bounce);
    r.Component<ParticleCollision>("ParticleCollision")
        .Field("collidesWith", &ParticleCollision::collidesWith)
        .Field("response", &ParticleCollision::response)
        .Field("bounce", &ParticleCollision::bounce)
        .Field("radiusScale", &ParticleCollision::radiusScale)
        .Field("sendCollisionMessages", &ParticleCollision::sendCollisionMessages);
}

void ParticleCollision::OnEnable() {
    world_ = &Engine::Current().Service<PhysicsWorld>();
    world_->AddParticles(*this);
}

// world_ may be null here: PhysicsWorld clears it when it is destroyed first, and OnDestroy calls
// this again after an ordinary disable.
void ParticleCollision::OnDisable() {
    if (world_)
        world_->RemoveParticles(*this);
    world_ = nullptr;
}

void ParticleCollision::OnDestroy() {
    OnDisable();
    events_.clear();
}

int ParticleCollision::GetCollisionEvents(const GameObject& other,
                                          std::vector<ParticleCollisionEvent>& events) const {
    events.clear();
    // Events whose collider has since been destroyed are passed over, so the count can fall
    // between two calls in the same step.
    for (const ParticleCollisionEvent& e : events_)
        if (const Collider* c = e.colliderComponent.Get(); c && &c->gameObject() == &other)
            events.push_back(e);
    return static_cast<int>(events.size());
}

void ParticleCollision::Collide() {
    events_.clear();
    ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (!system || !system->isActiveAndEnabled())
        return;
    // Looked up once for the whole sweep, because bits() searches the layer names each time.
    const int mask = collidesWith.bits();
    std::vector<ParticleSystem::Particle>& particles = system->EditParticles();
    for (size_t i = 0; i < particles.size();) {
        ParticleSystem::Particle& p = particles[i];
        const Vector3 path = p.position - p.previousPosition;
        const float length = path.Magnitude();
        // Written as a negation so that a NaN length is skipped too. A particle that has not moved
        // has no direction to sweep in.
        if (!(length > 0)) {
            p.previousPosition = p.position;
            ++i;
            continue;
        }
        const Ray ray(p.previousPosition, path / length);
        const float radius = std::max(0.0f, p.size * 0.5f * radiusScale);
        const std::vector<RaycastHit> hits =
            world_->Cast(ray, radius, length, mask, Physics::Triggers::Ignore, false);
        if (hits.empty()) {
            p.previousPosition = p.position;
            ++i;
            continue;
        }
        const RaycastHit& hit = hits.front();
        // Recorded before the response, so the event holds the velocity of the impact and not that
        // of the bounce.
        events_.push_back({hit.point, hit.normal, p.velocity, hit.collider});
        if (response == Response::Kill) {
            // The next particle slides into slot i, so i stays as it is. The reference p must not
            // be used after the erase.
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Negative when the particle moves into the surface. With velocity (3, -4, 0), normal (0,
        // 1, 0) and bounce 0.5, towards is -4 and the velocity becomes (3, 2, 0). A particle
        // already moving away keeps its velocity.
        const float towards = Vector3::Dot(p.velocity, hit.normal);
        if (towards < 0)
            p.velocity -= hit.normal * ((1 + std::clamp(bounce, 0.0f, 1.0f)) * towards);
        // The rest of the step's path is dropped; the particle waits at the surface until it is
        // next moved.
        p.position = ray.GetPoint(hit.distance) + hit.normal * kBounceClearance;
        p.previousPosition = p.position;
        ++i;
    }
    if (!sendCollisionMessages || events_.empty())
        return;

    // One message pair per object hit, in the order of their first hit.
    std::vector<Ref<GameObject>> hitObjects;
    for (const ParticleCollisionEvent& e : events_) {
        const Ref<GameObject> go = &e.colliderComponent->gameObject();
        if (std::find(hitObjects.begin(), hitObjects.end(), go) == hitObjects.end())
            hitObjects.push_back(go);
    }
    // From here on only locals are used, since a handler may destroy this component. Both handles
    // are read again before each message and once more for each handler.
    const Ref<GameObject> self = &gameObject();
    for (const Ref<GameObject>& hitObject : hitObjects) {
        if (GameObject* own = self.Get(); own && hitObject)
            ContactEvents::SendTo(*own, "OnParticleCollision", [&](CollisionHandler& h) {
                if (GameObject* other = hitObject.Get())
                    h.OnParticleCollision(*other);
            });
        if (GameObject* other = hitObject.Get(); other && self && other != self.Get())
            ContactEvents::SendTo(*other, "OnParticleCollision", [&](CollisionHandler& h) {
                if (GameObject* own = self.Get())
                    h.OnParticleCollision(*own);
            });
    }
}

} // namespace engine
