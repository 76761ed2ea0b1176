/*
 * Turns a drag into rotation of the pivot, then places the rig and aims the camera, all within one
 * Update. The horizontal travel is the difference from the touch position stored the frame before,
 * so that position is stored on every frame with a touch, moved or not.
 */
#include "game/Scripts/OrbitCamera.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace Tovik {

void OrbitCamera::Register(engine::TypeRegistry& r) {
    r.Component<OrbitCamera>("OrbitCamera")
        .Field("target", &OrbitCamera::target)
        .Field("cameraTransform", &OrbitCamera::cameraTransform)
        .Field("pivotTransform", &OrbitCamera::pivotTransform)
        .Field("heightTransform", &OrbitCamera::heightTransform)
        .Field("sensitivity", &OrbitCamera::sensitivity)
        .Field("zoomLimits", &OrbitCamera::zoomLimits)
        .Field("zDistance", &OrbitCamera::zDistance);
}

void OrbitCamera::OnEnable() {
    engine::Input::AddTouchSimulationUser(); // taken back in OnDisable
}

void OrbitCamera::OnDisable() {
    engine::Input::RemoveTouchSimulationUser();
}

void OrbitCamera::Start() {
    if (target)
        currentZoom = zoomLimits.y;
}

void OrbitCamera::Update() {
    if (!target)
        return;
    if (engine::Input::touchCount() == 0) {
        lastTouchPosition = engine::Vector2();
    } else {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // With the default sensitivity of 0.1, a move from x = 300 to x = 350 turns the pivot by 5
        // degrees.
        if (touch.phase == engine::TouchPhase::Moved)
            pivotTransform->Rotate(engine::Vector3(0, 1, 0),
                                   (touch.position.x - lastTouchPosition.x) * sensitivity,
                                   engine::Transform::Space::World);
        lastTouchPosition = touch.position;
    }
    pivotTransform->SetPosition(target->position());
    heightTransform->SetLocalPosition(engine::Vector3(0, currentZoom, zDistance));
    // Aiming comes last, so that it starts from where the two moves above have left the camera.
    cameraTransform->LookAt(target->position());
}

} // namespace Tovik
