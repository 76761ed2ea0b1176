#pragma once
// Turns taps on the map into the "OnTapped" message of the experience marker tapped. While enabled it
// keeps the platform's finger tracking and mouse-as-touch on and listens for finger-ups; each one casts
// a ray from the main camera (during the avatar choice, the avatar camera) through the finger's point,
// 1000 units against raycastLayerMask, and a hit on an object tagged "ExperienceUI" that no interface
// control covers gets the message.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik::Interaction {

class MapRaycastManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// How far a tap's ray reaches, in world units.
    static constexpr float kRayLength = 1000;

    /// Taps are ignored while false.
    bool inputAllowed = true;
    /// The layers taps test; must include "ExperienceIcons".
    engine::LayerMask raycastLayerMask;

    void OnEnable() override;
    void OnDisable() override;

    /// A finger lifted at `position` (screen pixels from the lower left).
    void OnTouchEnd(engine::Vector2 position);

private:
    engine::Connection fingerUp_;
};

} // namespace Tovik::Interaction
