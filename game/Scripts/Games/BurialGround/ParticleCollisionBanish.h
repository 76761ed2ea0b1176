#pragma once
// On a particle system of the sonic pulse: when its particles hit an object, a copy of
// hitEffectTemplate (when set) shows at the first hit point, unrotated, for 4 s (unscaled; the call is
// bound to the copy); and when the object hit carries a RoamingAI, "Particle starting banish!" is
// logged and its BanishNow called, which acts only on a roaming creature.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/ParticleCollisionEvent.h"

#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class ParticleCollisionBanish : public engine::Behaviour, public engine::CollisionHandler {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The effect copied at a hit; may be unset.
    engine::Ref<engine::GameObject> hitEffectTemplate;
    /// Seconds a hit effect lives.
    static constexpr float kHitEffectLifetime = 4;

    void OnParticleCollision(engine::GameObject& other) override;

private:
    std::vector<engine::ParticleCollisionEvent> collisionEvents_;
};

} // namespace Tovik::Games
