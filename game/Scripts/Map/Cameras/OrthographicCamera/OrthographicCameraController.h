#pragma once
// Zooms a top-down camera with an orthographic projection, in Update: by the mouse wheel (not over
// the interface; up zooms in by a tenth of the radius per notch) and, unless an interface object is
// selected, by a two-finger pinch (fingers apart zoom in). The radius never goes below
// _minimumMapRadius. It starts at 0 and is never read from the camera, so the first wheel or pinch
// step sets the minimum, whatever its direction.
//
// While a finger (or the primary mouse button) is down it also tracks the ground point under it and
// a pan phase; the camera is not moved by them.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace Tovik::Maps::Cameras {

class OrthographicCameraController : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Share of the radius per wheel notch.
    float _mouseScrollSpeed = 0.1f;
    /// Share of the radius per pixel of pinch.
    float _pinchScrollSpeed = 0.002f;
    /// Smallest orthographic size.
    float _minimumMapRadius = 10;
    /// The camera whose orthographic size is set.
    engine::Ref<engine::Camera> _camera;

    /// The orthographic size last set.
    float mapRadius() const { return _mapRadius; }

    void Update() override;

private:
    void SetRadius(float radius);
    void TrackPan();

    float _mapRadius = 0;
    bool _isPinchPhase = false;
    /// Pixels.
    float _lastPinchDistance = 0;
    bool _isPanPhase = false;
    /// The x and z of the world point under the finger, at height 0.
    engine::Vector3 _panWorldPoint;
};

} // namespace Tovik::Maps::Cameras
