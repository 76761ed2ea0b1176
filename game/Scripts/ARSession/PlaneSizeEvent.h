#pragma once
// The scan gate of the AR scene: it watches the detected planes (and, while the controller places on
// water, the world mesh) and raises OnScanSizeReached as soon as a surface at least minScanSize large
// has been found, then disables itself. It subscribes to the plane manager when it wakes and
// unsubscribes when it is disabled, never again: the gate works once per scene.
//
// A plane qualifies when its extents (half-sizes in its own 2D frame) reach half of minScanSize on both
// axes. A world-mesh chunk (an active mesh collider under this object's child "Trackables") qualifies
// when its world bounding box has half-extents of at least a quarter of minScanSize along x and along
// the vertical y, so a flat floor chunk never does and the pond's chunk, with its depth, does. The
// chunks are looked at in LateUpdate, after the meshing of the frame, so a chunk passes on the frame it
// appears. Every qualifying surface of one notification (or one frame) raises the event; the
// controller acts on the first only.

#include "engine/ar/ARPlaneManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

class ARRig;

namespace engine {
class TypeRegistry;
}

class PlaneSizeEvent : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The controller whose aRMode selects the water test.
    engine::Ref<ARRig> aRRig;
    /// The source of plane-change notifications.
    engine::Ref<engine::ARPlaneManager> aRPlaneManager;
    /// The required scan size, metres (x, y); the controller sets it per mode.
    engine::Vector2 minScanSize{1.5f, 1.5f};
    /// Raised for each qualifying surface until the gate has closed.
    engine::Event<> OnScanSizeReached;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Whether a plane of these extents (half-sizes, metres) passes the gate.
    bool PlaneQualifies(engine::Vector2 extents) const;

private:
    void OnPlanesChanged(const engine::ARPlaneManager::PlanesChanged& changed);
    void Reached();
};
