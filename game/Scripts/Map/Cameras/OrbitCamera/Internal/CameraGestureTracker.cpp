/*
 * Collects a frame's input events, then in PostProcessInput turns them into a clamped zoom
 * fraction and an accumulated heading angle. The zoom step must run first: it sets the flag that
 * IsCurrentlyRotating reads, so a frame that pinches, scrolls or waits for a second tap does not
 * also turn the view. The event list is emptied after each frame, but the touch slots and the two
 * taps keep shared pointers to earlier events, which carry finger ids, sources and times into
 * later frames.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/CameraGestureTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Map/Cameras/PlatformAgnosticInput.h"

#include <climits>
#include <stdexcept>

namespace Tovik::Maps::Cameras {

using engine::Mathf;
using engine::Vector3;

const engine::Plane CameraGestureTracker::_groundPlane(Vector3::Up(), 0.0f);

// Copies the settings, so later changes to the caller's object do not reach this tracker.
CameraGestureTracker::CameraGestureTracker(engine::Camera* raycastCamera, engine::GameObject* focusObject,
                                           const GestureSettings& settings)
    : _raycastCamera(raycastCamera), _focusObject(focusObject), _settings(settings),
      zoomFraction_(settings.DefaultZoom()) {}

void CameraGestureTracker::ProcessEvent(const std::shared_ptr<InputEvent>& inputEvent) {
    _transformationEvents.push_back(inputEvent);
    if (inputEvent->ScrollDelta)
        _scrollDelta += *inputEvent->ScrollDelta;
}

void CameraGestureTracker::PostProcessInput() {
    ProcessZoom();
    ProcessSwipe();
    _transformationEvents.clear();
    _scrollDelta = engine::Vector2();
}

void CameraGestureTracker::SetZoomFraction(float value) {
    zoomFraction_ = Mathf::Clamp01(value);
}

bool CameraGestureTracker::IsTransformOverUI(const InputEvent& e) {
    const Vector3 p = e.Transform.Position;
    return PlatformAgnosticInput::IsOverUIObject(
        engine::Vector2(p.x * static_cast<float>(engine::Screen::width()),
                        p.y * static_cast<float>(engine::Screen::height())));
}

void CameraGestureTracker::ProcessZoom() {
    const bool wasZooming = _isCurrentlyZooming;
    _isCurrentlyZooming = false;
    if (!Mathf::Approximately(_scrollDelta.y, 0)) {
        MouseZoom();
        _isCurrentlyZooming = true; // also when the interface stopped the wheel
    }
    // When a zooming frame is followed by one without a pinch, both slots are emptied, so a finger
    // left over from a pinch joins a new one only after another touch-down.
    if (TouchZoomAndRotate())
        _isCurrentlyZooming = true;
    else if (wasZooming)
        _lastTouch0 = _lastTouch1 = nullptr;
    // The wheel or a pinch cancels a pending double tap, unless DoubleTapZoom itself claims the
    // frame.
    if (_settings.DoubleTapZoomEnabled() && DoubleTapZoom())
        _isCurrentlyZooming = true;
    else if (_isCurrentlyZooming)
        ResetDoubleTapZoom();
}

void CameraGestureTracker::MouseZoom() {
    for (const EventPtr& e : _transformationEvents)
        if (IsTransformOverUI(*e))
            return;
    SetZoomFraction(zoomFraction_ +
                    engine::Time::UnscaledDeltaTime() * _scrollDelta.y * _settings.MouseScrollZoomSpeed());
}

bool CameraGestureTracker::TouchZoomAndRotate() {
    // INT_MAX stands for an empty slot; a slot's kept event serves to recognise its finger by id
    // in later frames.
    int id0 = _lastTouch0 ? _lastTouch0->Transform.Id : INT_MAX;
    int id1 = _lastTouch1 ? _lastTouch1->Transform.Id : INT_MAX;
    EventPtr cur0, cur1;
    for (const EventPtr& e : _transformationEvents) {
        const int id = e->Transform.Id;
        switch (e->Phase) {
        case InputPhase::Began:
            if (!_lastTouch0) {
                _lastTouch0 = cur0 = e;
                _lastTouch0Position = e->Transform.Position;
                id0 = id;
            } else if (!_lastTouch1) {
                _lastTouch1 = cur1 = e;
                _lastTouch1Position = e->Transform.Position;
                id1 = id;
            } // a third finger plays no part
            break;
        case InputPhase::Held:
            if (id == id0 && _lastTouch0)
                cur0 = e;
            else if (_lastTouch1 && id == id1)
                cur1 = e;
            break;
        case InputPhase::Ended:
        case InputPhase::Canceled:
            if (id == id0 && _lastTouch0)
                _lastTouch0 = nullptr;
            if (id == id1 && _lastTouch1)
                _lastTouch1 = nullptr;
            break;
        case InputPhase::Hovered:
            break;
        default:
            throw std::out_of_range("Input phase " + std::to_string(static_cast<int>(e->Phase)) +
                                    " is out of range");
        }
    }
    if (!cur0 || !cur1)
        return false;
    // Stopping here after a zooming frame makes ProcessZoom empty the slots, so moving back off
    // the interface does not resume the pinch.
    if (IsTransformOverUI(*cur0) && IsTransformOverUI(*cur1))
        return false;

    const Vector3 p0 = cur0->Transform.Position, p1 = cur1->Transform.Position;
    const float curDist = (p1 - p0).Magnitude();
    const float lastDist = (_lastTouch1Position - _lastTouch0Position).Magnitude();
    // Viewport units times the screen's width in inches: the same finger travel zooms the same on
    // every screen. An unknown density counts as the baseline one.
    const float inchesWide = static_cast<float>(engine::Screen::width()) / engine::Screen::dpiOrFallback();
    // Spreading the fingers lowers the fraction and brings the camera closer: 2.5 inches of width,
    // a distance going from 0.2 to 0.3 and speed 2 give 2.5 * -0.1 * 2 = -0.5, so 0.75 becomes
    // 0.25.
    SetZoomFraction(zoomFraction_ + inchesWide * (lastDist - curDist) * _settings.TouchPinchZoomSpeed());

    const Vector3 a = (_lastTouch1Position - _lastTouch0Position).Normalized();
    const Vector3 b = (p1 - p0).Normalized();
    RotateByDirections(a, b, a.x * b.y - a.y * b.x);

    _lastTouch0Position = p0;
    _lastTouch1Position = p1;
    return true;
}

// Adds the angle between two unit directions to the heading. Acos yields 0 to 180 without a side,
// so `direction`, a cross product component, supplies only the sign: in a twist from (1, 0) to (0,
// 1) it is 1 and the heading grows by 90. A zero-length direction changes nothing.
void CameraGestureTracker::RotateByDirections(Vector3 directionA, Vector3 directionB, float direction) {
    if (Mathf::Approximately(directionA.Magnitude(), 0) || Mathf::Approximately(directionB.Magnitude(), 0))
        return;
    const float d = Vector3::Dot(directionA, directionB);
    if (Mathf::Approximately(d, 1))
        return;
    // Rounding can put the dot product of two unit vectors just outside [-1, 1].
    const float angle = Mathf::Acos(Mathf::Clamp(d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    rotationAngleDegrees_ += (direction < 0 ? -1.0f : 1.0f) * angle;
}

// Exactly one event is required. Since the mouse source reports button 0 in every frame, dragging
// with another button yields two events and turns nothing.
bool CameraGestureTracker::IsCurrentlyRotating() const {
    return !_isCurrentlyZooming && _transformationEvents.size() == 1 &&
           (_transformationEvents[0]->Phase == InputPhase::Began ||
            _transformationEvents[0]->Phase == InputPhase::Held);
}

// A level or rising ray would not meet the ground ahead of the camera. Its y becomes -0.1, so from
// a height of 10, direction (0, 0.5, 0.87) lands 87 units ahead.
Vector3 CameraGestureTracker::ClampDirToGround(Vector3 direction) {
    if (direction.y > -Mathf::Epsilon)
        direction.y = GroundClampCosThreshold;
    return direction.Normalized();
}

Vector3 CameraGestureTracker::GroundPointThrough(Vector3 viewport) const {
    engine::Ray ray = _raycastCamera->ViewportPointToRay(viewport);
    ray.direction = ClampDirToGround(ray.direction);
    float t = 0;
    _groundPlane.Raycast(ray, t); // a point behind the ray's origin (t < 0) is used as it is
    return ray.origin + ray.direction * t;
}

void CameraGestureTracker::ProcessSwipe() {
    const bool rotating = IsCurrentlyRotating();
    if (rotating) {
        const InputEvent& e = *_transformationEvents[0];
        // A swipe starts only with a touch-down off the interface; once started it may cross it.
        if (!_wasRotatingLastFrame && (e.Phase != InputPhase::Began || IsTransformOverUI(e))) {
            _wasRotatingLastFrame = false;
            return;
        }
        if (_lastSwipeFrame != engine::Time::FrameCount() - 1)
            _lastSwipePosition = e.Transform.Position; // resumed after a gap: no jump
        const Vector3 focus = _focusObject->transform().position();
        const Vector3 a = (GroundPointThrough(_lastSwipePosition) - focus).Normalized();
        const Vector3 b = (GroundPointThrough(e.Transform.Position) - focus).Normalized();
        RotateByDirections(a, b, a.x * b.z - a.z * b.x);
        _lastSwipePosition = e.Transform.Position;
        _lastSwipeFrame = engine::Time::FrameCount();
    }
    // A frame with a zoom, a lift or several events clears this, so a finger still down afterwards
    // needs a new touch-down before it turns the view.
    _wasRotatingLastFrame = rotating;
}

CameraGestureTracker::EventPtr CameraGestureTracker::FirstBeganOffInterface() const {
    for (const EventPtr& e : _transformationEvents)
        if (e->Phase == InputPhase::Began && !IsTransformOverUI(*e))
            return e;
    return nullptr;
}

void CameraGestureTracker::ResetDoubleTapZoom() {
    _firstZoomTap = _secondZoomTap = nullptr;
    _firstTapEnded = false;
}

bool CameraGestureTracker::DoubleTapZoom() {
    // The time limit applies only until the second tap comes. With a limit of 0.5 s, a tap at 10.0
    // is dropped at 10.6, and the search below can take a new first tap in that same frame.
    if (!_secondZoomTap && _firstZoomTap &&
        _firstZoomTap->Time < engine::Time::UnscaledTime() - _settings.DoubleTapMaxTime())
        ResetDoubleTapZoom();
    if (!_firstZoomTap) {
        _firstZoomTap = FirstBeganOffInterface();
        _firstTapEnded = false;
        return false;
    }
    // While the first tap is still held this returns false, so a swipe can go on with it.
    if (!_firstTapEnded) {
        for (const EventPtr& e : _transformationEvents)
            if (e->Source == _firstZoomTap->Source &&
                (e->Phase == InputPhase::Ended || e->Phase == InputPhase::Canceled))
                _firstTapEnded = true;
        if (!_firstTapEnded)
            return false;
    }
    if (!_secondZoomTap) {
        // Waiting for the second tap counts as zooming, so a one-finger swipe does not turn the view.
        _secondZoomTap = FirstBeganOffInterface();
        if (_secondZoomTap) {
            _secondZoomTap->Consume(this);
            _prevZoomPosition = _secondZoomTap->Transform.Position;
        }
        return true;
    }
    const int id = _secondZoomTap->Transform.Id;
    for (const EventPtr& e : _transformationEvents)
        if (e->Phase == InputPhase::Began && e->Transform.Id == id) {
            e->Consume(this);
            return true;
        }
    for (const EventPtr& e : _transformationEvents)
        if (e->Phase == InputPhase::Held && e->Transform.Id == id) {
            e->Consume(this);
            // Dragging up brings the camera closer.
            SetZoomFraction(zoomFraction_ -
                            (e->Transform.Position.y - _prevZoomPosition.y) * _settings.DoubleTapZoomSpeed());
            // At speed 6, dragging up a tenth of the screen height takes 0.6 off the fraction;
            // moving the reference point makes the next frame add only its own travel.
            _prevZoomPosition = e->Transform.Position;
            return true;
        }
    // Neither a touch-down nor a hold of the second tap's finger came this frame, so the gesture
    // is over and the next one starts with a fresh first tap.
    ResetDoubleTapZoom();
    return false;
}

} // namespace Tovik::Maps::Cameras
