/*
 * Tests surfaces from two sources against minScanSize and raises one event for both. Plane changes
 * arrive through the manager's notification, while mesh chunks are polled in LateUpdate, and only
 * in the PlaceOnWater mode. Both paths end in Reached, which invokes the event and then disables
 * the component, and that in turn drops the plane subscription.
 */
#include "game/Scripts/ARSession/PlaneSizeEvent.h"

#include "engine/ar/ARPlane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "game/Scripts/ARRig.h"

void PlaneSizeEvent::Register(engine::TypeRegistry& r) {
    r.Component<PlaneSizeEvent>("PlaneSizeEvent")
        .Field("aRRig", &PlaneSizeEvent::aRRig)
        .Field("aRPlaneManager", &PlaneSizeEvent::aRPlaneManager)
        .Field("minScanSize", &PlaneSizeEvent::minScanSize)
        .Field("OnScanSizeReached", &PlaneSizeEvent::OnScanSizeReached);
}

void PlaneSizeEvent::Awake() {
    // Removed in OnDisable, and never added again.
    if (aRPlaneManager)
        aRPlaneManager->planesChanged.AddListener(this, &PlaneSizeEvent::OnPlanesChanged);
}

void PlaneSizeEvent::OnDisable() {
    if (aRPlaneManager)
        aRPlaneManager->planesChanged.RemoveListener(this, &PlaneSizeEvent::OnPlanesChanged);
}

// The limits are inclusive: with the default minScanSize of (1.5, 1.5), half-sizes of (0.75, 0.75)
// pass and (0.8, 0.7) fail on y.
bool PlaneSizeEvent::PlaneQualifies(engine::Vector2 extents) const {
    return extents.x >= minScanSize.x * 0.5f && extents.y >= minScanSize.y * 0.5f;
}

void PlaneSizeEvent::Reached() {
    OnScanSizeReached.Invoke();
    SetEnabled(false);
}

void PlaneSizeEvent::OnPlanesChanged(const engine::ARPlaneManager::PlanesChanged& changed) {
    // Added planes first, then updated ones; the rest of the notification is still tested after the
    // gate has closed.
    for (const auto* list : {&changed.added, &changed.updated})
        for (engine::ARPlane* plane : *list)
            if (plane && PlaneQualifies(plane->extents()))
                Reached();
}

void PlaneSizeEvent::LateUpdate() {
    if (!aRRig || aRRig->aRMode != ARRig::ARMode::PlaceOnWater)
        return;
    // Looked up again each frame, so the child may appear after this component has woken.
    engine::Transform* trackables = transform().Find("Trackables");
    if (!trackables)
        return;
    for (engine::MeshCollider* chunk :
         trackables->gameObject().GetComponentsInChildren<engine::MeshCollider>()) {
        if (!chunk->enabled())
            continue;
        // The second axis is the world's vertical: water has depth, a floor does not.
        const engine::Vector3 half = chunk->bounds().extents;
        // With the default size the limit is 0.375 m on x and y, a box 0.75 m wide and high; z is
        // not tested.
        if (half.x >= minScanSize.x * 0.25f && half.y >= minScanSize.y * 0.25f)
            Reached();
    }
}
