#pragma once
// A camera. The main camera is the first enabled camera, on an object active in the hierarchy, whose
// main-camera flag is set, in look-up order (scenes in load order, hierarchy pre-order).

#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class Camera : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The main camera, or null when no enabled, active camera has the flag.
    static Camera* main();

    /// Marks this camera as a candidate for the main camera.
    bool isMainCamera = false;
    /// Vertical field of view in degrees (perspective cameras).
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the vertical size of the view in world units (orthographic cameras).
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw in increasing depth.
    float depth = 0;
};

} // namespace engine
