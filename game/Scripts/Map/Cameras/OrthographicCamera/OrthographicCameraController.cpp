/*
 * Scales an orthographic camera's size from wheel and pinch input and records the ground point
 * under the first touch. Both zoom paths end in SetRadius, which keeps the camera and _mapRadius
 * in step, and both steps are proportional to the current radius. Wheel zoom is handled before the
 * check for a selected interface object, so a selection stops pinch and pan tracking but not the
 * wheel.
 */
#include "game/Scripts/Map/Cameras/OrthographicCamera/OrthographicCameraController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "game/Scripts/Map/Cameras/PlatformAgnosticInput.h"

namespace Tovik::Maps::Cameras {

void OrthographicCameraController::Register(engine::TypeRegistry& r) {
    r.Component<OrthographicCameraController>("OrthographicCameraController")
        .Field("_mouseScrollSpeed", &OrthographicCameraController::_mouseScrollSpeed)
        .Field("_pinchScrollSpeed", &OrthographicCameraController::_pinchScrollSpeed)
        .Field("_minimumMapRadius", &OrthographicCameraController::_minimumMapRadius)
        .Field("_camera", &OrthographicCameraController::_camera);
}

void OrthographicCameraController::SetRadius(float radius) {
    _camera->orthographicSize = radius;
    _mapRadius = radius;
}

void OrthographicCameraController::Update() {
    using engine::Input;
    using engine::Mathf;
    // At radius 50 and speed 0.1, one notch up gives 50 - 1 * 0.1 * 50 = 45.
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0 && !PlatformAgnosticInput::IsOverUIObject(Input::mousePosition()))
        SetRadius(Mathf::Max(_mapRadius - wheel * _mouseScrollSpeed * _mapRadius, _minimumMapRadius));

    // A selected interface object (a focused text field, say) keeps the fingers to itself.
    if (engine::PointerEvents::currentSelected())
        return;

    if (Input::touchCount() == 2) {
        // The first two-finger frame only stores the distance, as there is nothing yet to compare
        // it with. After that, at radius 50 and speed 0.002, fingers moving 100 pixels apart give
        // 50 - 100 * 0.002 * 50 = 40.
        const float d = (Input::GetTouch(0).position - Input::GetTouch(1).position).Magnitude();
        if (_isPinchPhase)
            SetRadius(Mathf::Max(_mapRadius - (d - _lastPinchDistance) * _pinchScrollSpeed * _mapRadius,
                                 _minimumMapRadius));
        _lastPinchDistance = d;
        _isPinchPhase = true;
    } else {
        // Ending the phase makes the next pinch start from its own finger distance instead of
        // jumping by the difference from the last one.
        _isPinchPhase = false;
    }
    TrackPan();
}

void OrthographicCameraController::TrackPan() {
    if (PlatformAgnosticInput::TouchCount() == 0) {
        _isPanPhase = false;
        return;
    }
    const engine::Vector2 p = PlatformAgnosticInput::GetTouch(0).position;
    const engine::Vector3 world =
        _camera->ScreenToWorldPoint(engine::Vector3(p.x, p.y, _camera->nearClipPlane));
    _panWorldPoint = engine::Vector3(world.x, 0, world.z);
    _isPanPhase = true;
}

} // namespace Tovik::Maps::Cameras
