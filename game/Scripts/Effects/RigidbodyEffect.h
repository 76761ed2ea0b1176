#pragma once
// Holds an object still until it is told to fly off. When enabled it takes the rigid body of its own
// object and makes it kinematic. StartEffect waits `delay` seconds of unscaled time (a delayed call
// bound to this component, so it ends unrun when the component goes) and then runs Effect: the
// onEffectStart event, the body made dynamic, relativeForce as an impulse and relativeTorque as an
// angular impulse, both in the body's own axes. Each StartEffect schedules one more impulse.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
class TypeRegistry;
} // namespace engine

namespace Tovik::Effects {

class RigidbodyEffect : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Newton-seconds in the object's own axes.
    engine::Vector3 relativeForce;
    /// Angular impulse in the object's own axes.
    engine::Vector3 relativeTorque;
    /// Seconds between StartEffect and the impulse.
    float delay = 0;
    /// Raised just before the impulse.
    engine::Event<> onEffectStart;
    /// The body on this object, taken when enabled; null when there is none (a warning says so).
    engine::Ref<engine::Rigidbody> rigidbody;

    /// Schedules Effect after `delay`.
    void StartEffect();
    /// onEffectStart, then the impulse.
    void Effect();

    void OnEnable() override;
};

} // namespace Tovik::Effects
