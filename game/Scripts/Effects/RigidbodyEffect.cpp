/*
 * Keeps a body kinematic from OnEnable until Effect releases it and throws it. StartEffect only
 * schedules Effect, which content can also call directly to skip the delay. The body found in
 * OnEnable is the one thrown, so enabling has to come first.
 */
#include "game/Scripts/Effects/RigidbodyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace Tovik::Effects {

void RigidbodyEffect::Register(engine::TypeRegistry& r) {
    r.Component<RigidbodyEffect>("RigidbodyEffect")
        .Field("relativeForce", &RigidbodyEffect::relativeForce)
        .Field("relativeTorque", &RigidbodyEffect::relativeTorque)
        .Field("delay", &RigidbodyEffect::delay)
        .Field("onEffectStart", &RigidbodyEffect::onEffectStart)
        .Method("StartEffect", &RigidbodyEffect::StartEffect)
        .Method("Effect", &RigidbodyEffect::Effect);
}

void RigidbodyEffect::OnEnable() {
    rigidbody = gameObject().GetComponent<engine::Rigidbody>();
    if (!rigidbody) {
        engine::Log::Warning(gameObject().name() + " has no rigid body for its effect to throw.");
        return;
    }
    // Runs on each enable, so a body already thrown is held still again when the component is
    // re-enabled.
    rigidbody->isKinematic = true;
}

void RigidbodyEffect::StartEffect() {
    engine::Tweens::DelayedCall(delay, [this] { Effect(); }).SetTarget(this);
}

void RigidbodyEffect::Effect() {
    onEffectStart.Invoke();
    // Checked after the event, so listeners of onEffectStart run even when there is no body to
    // throw.
    if (!rigidbody) {
        engine::Log::Warning(gameObject().name() + " has no rigid body for its effect to throw.");
        return;
    }
    // Has to come before the impulses, since a kinematic body does not respond to forces.
    rigidbody->isKinematic = false;
    rigidbody->AddRelativeForce(relativeForce, engine::Rigidbody::ForceMode::Impulse);
    rigidbody->AddRelativeTorque(relativeTorque, engine::Rigidbody::ForceMode::Impulse);
}

} // namespace Tovik::Effects
