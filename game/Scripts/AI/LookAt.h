#pragma once
// Head turning: the head looks at a look point that turns about the head towards
// `lookAtTargetPosition` (at most 6.28 radians a second, the target held at the head's height), with a
// weight that rises towards 1 while `looking` (over lookAtHeatTime seconds) and falls towards 0 when
// not (over lookAtCoolTime). The weight is applied after the animator's pose (LateUpdate): the head
// turns from its rest pose by half the weight towards the look point, and never more than 90 degrees
// from the object's forward.
//
// Start: without `head`, the error "No head transform - LookAt disabled" and the component switches
// itself off. Otherwise the target is set to the head's position plus the object's forward. With
// `lookAtMainCamera` the target follows the main camera each frame, so the creature turns its head to
// the player.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Transform;
class TypeRegistry;
} // namespace engine

class LookAt : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Transform> head;
    engine::Vector3 lookAtTargetPosition;
    /// Seconds for the weight to fall from 1 to 0, and to rise from 0 to 1.
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;
    /// Whether the target follows the main camera.
    bool lookAtMainCamera = false;

    /// The current weight (0..1) and look point.
    float lookWeight() const { return weight_; }
    engine::Vector3 lookPoint() const { return lookPoint_; }

    void Start() override;
    void LateUpdate() override;

    /// Share of the weight the head turns by, and the widest turn from the object's forward (degrees).
    static constexpr float kHeadWeight = 0.5f;
    static constexpr float kClampDegrees = 90.0f;
    /// Fastest turn of the look point about the head, radians a second.
    static constexpr float kLookTurnSpeed = 6.28f;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Vector3 lookPoint_;
    engine::Quaternion restLocalRotation_ = engine::Quaternion::Identity();
    float weight_ = 0;
};
