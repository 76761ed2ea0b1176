#pragma once
// A camera. The main camera is the first enabled camera, on an object active in the hierarchy, whose
// main-camera flag is set, in look-up order (scenes in load order, hierarchy pre-order).
//
// Conventions:
// - Camera space is the camera object's own space without its scale: the camera sits at the origin and
//   looks along +z, with +x right and +y up (left-handed, as the world). worldToCameraMatrix() maps
//   world points into it.
// - Clip space follows Matrix4x4::Perspective and Matrix4x4::Ortho: clip w is the camera-space z for a
//   perspective camera; normalised device coordinates run -1..1 on x and y, and depth maps the near
//   plane to -1 and the far plane to +1.
// - Viewport points run 0..1 from the lower left corner of the screen to its upper right; screen points
//   are in pixels from the lower left (Screen width and height, as the driver sets them). The z of a
//   viewport or screen point is the distance in front of the camera along its forward axis, in metres
//   (negative behind it).
// - The aspect ratio is the screen's width / height.

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

class TypeRegistry;

class Camera : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The main camera, or null when no enabled, active camera has the flag.
    static Camera* main();

    /// Marks this camera as a candidate for the main camera.
    bool isMainCamera = false;
    /// Vertical field of view in degrees (perspective cameras), above 0 and below 180.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the vertical size of the view in world units (orthographic cameras).
    float orthographicSize = 5;
    /// Distances of the clip planes in front of the camera in metres; 0 < near < far.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in increasing depth.
    float depth = 0;

    /// Width / height of the screen in pixels.
    float aspect() const;
    /// Screen size in pixels: the width and height the driver set for the current engine.
    static float PixelWidth();
    static float PixelHeight();

    /// Camera space to clip space (see the top of this file).
    Matrix4x4 projectionMatrix() const;
    /// World space to camera space: the inverse of the camera object's position and rotation (scale
    /// ignored).
    Matrix4x4 worldToCameraMatrix() const;
    /// Camera space to world space.
    Matrix4x4 cameraToWorldMatrix() const;

    /// World point to (x, y in 0..1 from the lower left, z = depth in front of the camera in metres).
    /// A point in the camera's own plane (depth 0, perspective) gives infinities.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// World point to (x, y in pixels from the lower left, z = depth in front of the camera in metres).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// (x, y in 0..1 from the lower left, z = distance in front of the camera in metres) to a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// (x, y in pixels from the lower left, z = distance in front of the camera in metres) to a world point.
    Vector3 ScreenToWorldPoint(Vector3 pixel) const;
    /// The ray through a viewport point (z ignored), starting on the near plane: away from the camera
    /// position for a perspective camera, along the camera's forward axis for an orthographic one.
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// The ray through a screen point in pixels (z ignored); as ViewportPointToRay.
    Ray ScreenPointToRay(Vector3 pixel) const;

    /// The six planes of the view volume, normals facing inwards: left, right, bottom, top, near, far.
    std::array<Plane, 6> FrustumPlanes() const;
    /// True when `worldBounds` lies at least partly inside the view volume (a conservative box test:
    /// a box just outside near a corner may still count as inside).
    bool IsInView(const Bounds& worldBounds) const;
};

} // namespace engine
