#pragma once
// The beam's aim, on the beam object (a child of the AR camera, so its ray is the camera's forward ray).
// Each frame while the object is active: a ray from the object along its forward axis, up to
// maxBeamDistance metres, against the default layers (triggers as the engine-wide switch says). With no
// hit the end point stays where it was. On a hit, beamTargetTransform goes to the hit point pulled back
// hitOffset metres towards the beam's origin, and an object tagged "Banishable" is hurt: a BeamTarget
// reacts in every frame of the hit, otherwise its Banishable takes one damage hit (which its own
// cool-down limits to one per banishDamageCooldown). Any other object only moves the end point.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Beam {

class BeamSetEnd : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The beam's end point (the glow the beam line runs to); may be null (nothing is moved).
    engine::Ref<engine::Transform> beamTargetTransform;
    /// How far the end point is pulled back from the hit point towards the origin, metres.
    float hitOffset = 0;
    /// Reach of the ray, metres.
    float maxBeamDistance = 10;

    /// The hit of the last frame that hit something; its collider reads as null once that is gone.
    const engine::RaycastHit& lastHit() const { return lastHit_; }
    /// Whether any frame has hit something since the beam was last switched on.
    bool hasHit() const { return hasHit_; }

    void OnEnable() override;
    void Update() override;

private:
    engine::RaycastHit lastHit_;
    bool hasHit_ = false;
};

} // namespace Tovik::Beam
