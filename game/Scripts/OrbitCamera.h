#pragma once
// A simple camera rig turned about a target by a one-finger horizontal drag. While enabled it asks for
// the platform's simulation of touches from the mouse (a counted request, taken back when disabled),
// so a mouse drag turns it too. Each Update, with a target: the first touch, when it moved, turns the
// pivot about the world's vertical axis by its horizontal pixel travel times the sensitivity; the
// pivot goes onto the target, the height transform to (0, currentZoom, zDistance) under its parent,
// and the camera looks at the target. The height is set at Start and does not change.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace Tovik {

class OrbitCamera : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// What the rig turns about and looks at; without it the rig does nothing.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> cameraTransform;
    /// Moved onto the target and turned about the vertical; the height transform hangs under it.
    engine::Ref<engine::Transform> pivotTransform;
    engine::Ref<engine::Transform> heightTransform;
    /// Degrees of turn per pixel of horizontal drag.
    float sensitivity = 0.1f;
    /// The height is set to y at Start.
    engine::Vector2 zoomLimits{2, 15};
    /// Offset of the height transform along its parent's forward axis.
    float zDistance = 5;

    /// Height of the camera carrier above the pivot.
    float currentZoom = 0;
    /// The first touch's position in the previous frame, pixels.
    engine::Vector2 lastTouchPosition;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

} // namespace Tovik
