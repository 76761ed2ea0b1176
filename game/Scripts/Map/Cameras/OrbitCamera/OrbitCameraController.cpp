/*
 * Wires a gesture tracker, an input pipeline and a zoom curve together and turns their state into
 * a camera pose. Input reaches the tracker through the pipeline in Update; PlaceCamera then reads
 * the angle and zoom fraction back from the tracker and asks the curve for distance, height and
 * pitch. InitializeInput must have run before either step, since both use the helpers without a
 * null check.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/CameraGestureTracker.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputService.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/ZoomCurveEvaluator.h"

namespace Tovik::Maps::Cameras {

void OrbitCameraController::Register(engine::TypeRegistry& r) {
    r.Component<OrbitCameraController>("OrbitCameraController")
        .Field("_minimumZoomDistance", &OrbitCameraController::_minimumZoomDistance)
        .Field("_maximumZoomDistance", &OrbitCameraController::_maximumZoomDistance)
        .Field("_minimumPitchDegrees", &OrbitCameraController::_minimumPitchDegrees)
        .Field("_maximumPitchDegrees", &OrbitCameraController::_maximumPitchDegrees)
        .Field("_verticalFocusOffset", &OrbitCameraController::_verticalFocusOffset)
        .Field("_gestureSettings", &OrbitCameraController::_gestureSettings)
        .Field("_camera", &OrbitCameraController::_camera)
        .Field("_focusObject", &OrbitCameraController::_focusObject)
        .Method("InitializeInput", &OrbitCameraController::InitializeInput)
        .Method("SetStartPosition", &OrbitCameraController::SetStartPosition);
}

OrbitCameraController::OrbitCameraController() = default;
// Defined here, where the helper types are complete, because the header only forward-declares what
// the unique_ptrs delete. Members are destroyed in reverse order of declaration, so the pipeline
// goes before the tracker it refers to.
OrbitCameraController::~OrbitCameraController() = default;

void OrbitCameraController::Awake() {
    InitializeInput();
}

void OrbitCameraController::InitializeInput() {
    // The pipeline holds the tracker, so the tracker is replaced after it.
    auto tracker =
        std::make_unique<CameraGestureTracker>(_camera.Get(), _focusObject.Get(), _gestureSettings);
    _inputService = std::make_unique<InputService>(*tracker);
    // Moving the unique_ptr leaves the tracker at the same address, so the reference given to the
    // pipeline stays valid.
    _gestureTracker = std::move(tracker);
    _zoomCurveEvaluator =
        std::make_unique<ZoomCurveEvaluator>(_minimumZoomDistance, _maximumZoomDistance, _minimumPitchDegrees,
                                             _maximumPitchDegrees, _verticalFocusOffset);
}

void OrbitCameraController::SetStartPosition() {
    InitializeInput();
    PlaceCamera();
}

void OrbitCameraController::Update() {
    _inputService->ProcessFrame();
}

void OrbitCameraController::LateUpdate() {
    PlaceCamera();
}

void OrbitCameraController::PlaceCamera() {
    using engine::Mathf;
    const float yaw = _gestureTracker->RotationAngleDegrees();
    const float d = _zoomCurveEvaluator->GetDistanceFromZoomFraction(_gestureTracker->ZoomFraction());
    const float h = _zoomCurveEvaluator->GetElevationFromDistance(d);
    const float pitch = _zoomCurveEvaluator->GetAngleFromDistance(d);
    const float yawRadians = yaw * Mathf::Deg2Rad;
    // The camera sits behind the focus on its heading: yaw 0 gives (0, h, -d), looking along +z,
    // and yaw 90 gives (-d, h, 0), looking along +x. Here d is horizontal only; the straight-line
    // distance to the focus is larger.
    const engine::Vector3 offset(-Mathf::Sin(yawRadians) * d, h, -Mathf::Cos(yawRadians) * d);
    _camera->transform().SetPositionAndRotation(_focusObject->transform().position() + offset,
                                                engine::Quaternion::Euler(pitch, yaw, 0));
}

} // namespace Tovik::Maps::Cameras
