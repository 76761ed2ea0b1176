#pragma once
// Makes its object follow a target's world position and rotation each frame, at once or smoothed. It
// works in the ordinary per-frame step, so a target placed after the frame's updates (a camera placed
// late) is followed one frame behind.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class TypeRegistry;
}

class CopyTransform : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The transform followed; nothing happens without one.
    engine::Ref<engine::Transform> target;
    /// Copy the pose exactly every frame.
    bool instant = false;
    /// Leave the rotation alone.
    bool positionOnly = false;
    /// Fraction of the gap closed per second when smoothed (5 at 60 frames a second closes a twelfth
    /// each frame).
    float smoothing = 5;

    void Update() override;
};
