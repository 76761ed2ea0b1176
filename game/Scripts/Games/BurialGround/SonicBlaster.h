#pragma once
// The burial ground's pulse launcher, on its screen. Each frame, when a touch is on the screen and
// play is allowed, the first frame of the first touch (its Began phase; on the desktop the primary
// mouse button is polled as touch 0) moves the crosshair to the touched point and fires there: a held
// touch, or a second finger while the first is held, does not fire again.
//
// Fire: the crosshair's trigger "fire"; a copy of sonicPulseTemplate at the main camera's position,
// turned to look at the world point 0.3 m in front of the camera under the touched point, so the pulse
// leaves the camera through it; the copy is destroyed 8 s later (unscaled time; the call is bound to
// the pulse, so it ends with it).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class SonicBlaster : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The screen rectangle that holds the crosshair.
    engine::Ref<engine::RectTransform> crosshairParent;
    /// The crosshair's animation state machine; its object is the crosshair.
    engine::Ref<engine::Animator> crosshairAnim;
    /// The pulse to copy (kept under an inactive container).
    engine::Ref<engine::GameObject> sonicPulseTemplate;

    /// Depth of the aimed point in front of the camera, metres; seconds a pulse lives.
    static constexpr float kAimDepth = 0.3f;
    static constexpr float kPulseLifetime = 8;

    /// Launches one pulse through `screenPoint` (x, y in pixels, z the depth in metres); returns it.
    engine::GameObject* Fire(engine::Vector3 screenPoint);

    void Update() override;
};

} // namespace Tovik::Games
