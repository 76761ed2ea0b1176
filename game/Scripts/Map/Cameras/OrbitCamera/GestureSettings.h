#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tovik::Maps::Cameras {

/// How the map's gestures move the orbit camera; edited with the camera, read-only at run time.
struct GestureSettings {
    static void Register(engine::TypeRegistry& registry);

    /// Zoom fraction at set-up.
    float DefaultZoom() const { return _defaultZoom; }
    /// Zoom fraction per wheel notch per second of unscaled time.
    float MouseScrollZoomSpeed() const { return _mouseScrollZoomSpeed; }
    /// Factor of the pinch step: zoom fraction per inch of screen width the fingers' distance changes.
    float TouchPinchZoomSpeed() const { return _touchPinchZoomSpeed; }
    bool DoubleTapZoomEnabled() const { return _doubleTapZoomEnabled; }
    /// Zoom fraction per screen height dragged.
    float DoubleTapZoomSpeed() const { return _doubleTapZoomSpeed; }
    /// Seconds from the first tap's touch-down within which the second tap must come.
    float DoubleTapMaxTime() const { return _doubleTapMaxTime; }

    // Set from content.
    float _defaultZoom = 0.75f;
    float _mouseScrollZoomSpeed = 1.5f;
    float _touchPinchZoomSpeed = 2;
    bool _doubleTapZoomEnabled = false;
    float _doubleTapZoomSpeed = 6;
    float _doubleTapMaxTime = 0.5f;
};

} // namespace Tovik::Maps::Cameras
