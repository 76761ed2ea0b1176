#pragma once
// The map's orbit camera: circles a focus object at a distance, pitch and height given by the zoom
// fraction, on the heading given by the rotation angle, both set by the gesture tracker.
//
// Awake sets up the tracker, the input pipeline and the zoom curve (InitializeInput). While enabled,
// Update runs the pipeline once and LateUpdate places the camera, after every Update of the frame, so
// the camera follows the focus as it was moved in that frame. While disabled the camera keeps its last
// pose; enabled again, zoom and angle carry on where they were.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/GestureSettings.h"

#include <memory>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Tovik::Maps::Cameras {

class CameraGestureTracker;
class IZoomCurveEvaluator;
class InputService;

class OrbitCameraController : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    OrbitCameraController();
    ~OrbitCameraController() override;

    /// Horizontal distance at zoom fraction 0 and 1 (world units); the maximum exceeds the minimum.
    float _minimumZoomDistance = 23;
    float _maximumZoomDistance = 99;
    /// Pitch at the nearest and the farthest distance, degrees.
    float _minimumPitchDegrees = 20;
    float _maximumPitchDegrees = 60;
    /// Height above the focus that the camera looks at.
    float _verticalFocusOffset = 10;
    GestureSettings _gestureSettings;
    /// The camera that is moved; it also casts the swipe's rays.
    engine::Ref<engine::Camera> _camera;
    /// The object that is circled.
    engine::Ref<engine::GameObject> _focusObject;

    /// Makes a new tracker, pipeline and zoom curve: the zoom fraction returns to the default, the
    /// angle to 0, and a gesture in progress is forgotten.
    void InitializeInput();
    /// InitializeInput, then PlaceCamera at once.
    void SetStartPosition();
    /// Places the camera from the zoom fraction and the rotation angle.
    void PlaceCamera();

    /// The tracker of the current set-up; null before Awake.
    const CameraGestureTracker* gestureTracker() const { return _gestureTracker.get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::unique_ptr<CameraGestureTracker> _gestureTracker;
    std::unique_ptr<InputService> _inputService;
    std::unique_ptr<IZoomCurveEvaluator> _zoomCurveEvaluator;
};

} // namespace Tovik::Maps::Cameras
