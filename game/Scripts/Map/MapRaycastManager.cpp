/*
 * Subscribes to finger-ups while enabled and sends each accepted tap on to the object its ray
 * hits. OnTouchEnd runs the checks in sequence, and the first that fails drops the tap silently.
 */
#include "game/Scripts/Map/MapRaycastManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"

namespace Tovik::Interaction {

void MapRaycastManager::Register(engine::TypeRegistry& r) {
    r.Component<MapRaycastManager>("MapRaycastManager")
        .Field("inputAllowed", &MapRaycastManager::inputAllowed)
        .Field("raycastLayerMask", &MapRaycastManager::raycastLayerMask);
}

void MapRaycastManager::OnEnable() {
    engine::Input::AddTouchSimulationUser(); // taken back in OnDisable
    // The callback captures this, so the connection must not outlive the component's enabled time;
    // OnDisable disconnects it.
    fingerUp_ = engine::Input::onFingerUp().Connect([this](engine::Vector2 p) { OnTouchEnd(p); }, this);
}

void MapRaycastManager::OnDisable() {
    engine::Input::RemoveTouchSimulationUser();
    fingerUp_.Disconnect();
}

void MapRaycastManager::OnTouchEnd(engine::Vector2 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (!inputAllowed || !camera)
        return;
    engine::RaycastHit hit;
    if (!engine::Physics::ScreenRaycast(*camera, position, hit, kRayLength, raycastLayerMask.bits()))
        return;
    engine::GameObject* tapped = hit.gameObject();
    // Only the one reported hit is examined: if it lacks the tag, the tap ends there and no marker
    // behind it is tried.
    if (!tapped || engine::PointerEvents::IsPointerOverUI(position) || !tapped->CompareTag("ExperienceUI"))
        return;
    tapped->SendMessage("OnTapped");
}

} // namespace Tovik::Interaction
