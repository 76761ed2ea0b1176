#pragma once
// Turns the map's input events into the orbit camera's zoom fraction and rotation angle. Each
// processed frame runs the zoom step, then the swipe step:
// - zoom: the wheel (not while any event of the frame lies over the interface, but the frame counts
//   as zooming either way; wheel up moves the camera away), a two-finger pinch and twist (the first
//   two fingers down hold the two touch slots, a third plays no part; both fingers over the interface
//   stop it, one does not), and, when enabled, a double tap held and dragged;
// - swipe: one finger (or button) down off the interface, while the frame is not zooming, turns the
//   view by the angle between the ground points under it in this frame and the last, about the focus.
// The rotation angle is never wrapped.

#include "engine/core/Object.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/GestureSettings.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IScreenInputGesture.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Tovik::Maps::Cameras {

class CameraGestureTracker : public IScreenInputGesture {
public:
    /// y of a ray direction that points up or along the ground is clamped to this before the ray
    /// meets the ground.
    static constexpr float GroundClampCosThreshold = -0.1f;

    /// `raycastCamera` casts the swipe's rays; the view turns about `focusObject`.
    CameraGestureTracker(engine::Camera* raycastCamera, engine::GameObject* focusObject,
                         const GestureSettings& settings);

    /// Collects the event (and its wheel delta); consumes nothing.
    void ProcessEvent(const std::shared_ptr<InputEvent>& inputEvent) override;
    /// The zoom step, then the swipe step; then forgets the frame's events.
    void PostProcessInput() override;

    /// 0 (nearest) to 1 (farthest).
    float ZoomFraction() const { return zoomFraction_; }
    /// Degrees of heading, growing without bound.
    float RotationAngleDegrees() const { return rotationAngleDegrees_; }

private:
    using EventPtr = std::shared_ptr<InputEvent>;

    void ProcessZoom();
    void MouseZoom();
    bool TouchZoomAndRotate();
    void RotateByDirections(engine::Vector3 directionA, engine::Vector3 directionB, float direction);
    void ProcessSwipe();
    bool IsCurrentlyRotating() const;
    bool DoubleTapZoom();
    void ResetDoubleTapZoom();
    EventPtr FirstBeganOffInterface() const;
    static bool IsTransformOverUI(const InputEvent& e);
    static engine::Vector3 ClampDirToGround(engine::Vector3 direction);
    engine::Vector3 GroundPointThrough(engine::Vector3 viewport) const;
    void SetZoomFraction(float value);

    engine::Ref<engine::Camera> _raycastCamera;
    engine::Ref<engine::GameObject> _focusObject;
    GestureSettings _settings;

    InputEventList _transformationEvents;
    engine::Vector2 _scrollDelta;
    float zoomFraction_;
    float rotationAngleDegrees_ = 0;
    bool _isCurrentlyZooming = false;
    bool _wasRotatingLastFrame = false;

    engine::Vector3 _lastSwipePosition;
    int _lastSwipeFrame = 0;

    EventPtr _lastTouch0, _lastTouch1;
    engine::Vector3 _lastTouch0Position, _lastTouch1Position;

    EventPtr _firstZoomTap, _secondZoomTap;
    bool _firstTapEnded = false;
    engine::Vector3 _prevZoomPosition;

    /// The horizontal plane through the origin.
    static const engine::Plane _groundPlane;
};

} // namespace Tovik::Maps::Cameras
