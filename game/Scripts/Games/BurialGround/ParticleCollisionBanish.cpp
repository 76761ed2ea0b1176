/*
 * Turns a particle hit into two independent results: a short-lived effect at the contact point and
 * a banish request to the object hit. The effect depends on a template and a recorded collision
 * event; the request needs neither.
 */
#include "game/Scripts/Games/BurialGround/ParticleCollisionBanish.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ParticleCollision.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/AI/RoamingAI.h"

namespace Tovik::Games {

void ParticleCollisionBanish::Register(engine::TypeRegistry& r) {
    r.Component<ParticleCollisionBanish>("ParticleCollisionBanish")
        .Field("hitEffectTemplate", &ParticleCollisionBanish::hitEffectTemplate);
}

void ParticleCollisionBanish::OnParticleCollision(engine::GameObject& other) {
    // Cleared on each hit: without a ParticleCollision component nothing refills the list, and an
    // old hit point would be used again.
    collisionEvents_.clear();
    if (auto* collision = gameObject().GetComponent<engine::ParticleCollision>())
        collision->GetCollisionEvents(other, collisionEvents_);
    if (hitEffectTemplate && !collisionEvents_.empty()) {
        engine::GameObject* effect = engine::ObjectCloner::Clone(
            *hitEffectTemplate, collisionEvents_.front().intersection, engine::Quaternion::Identity());
        if (effect) {
            if (!effect->activeSelf())
                effect->SetActive(true);
            // The lambda holds a raw pointer, so the call must be tied to the effect; it then
            // cannot run after the effect has gone.
            engine::Tweens::DelayedCall(kHitEffectLifetime, [effect] {
                engine::Engine::Destroy(effect);
            }).SetTarget(effect);
        }
    }
    if (auto* roamer = other.GetComponent<RoamingAI>()) {
        engine::Log::Message("Particle starting banish!");
        roamer->BanishNow();
    }
}

} // namespace Tovik::Games
