/*
 * Start records the head's rest rotation and a first look point straight ahead. Each LateUpdate
 * then moves the target, the look point and the weight in that order, and writes the head's world
 * rotation from the three. The rotation is built afresh from the recorded rest each time, so turns
 * do not add up from frame to frame.
 */
#include "game/Scripts/AI/LookAt.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

void LookAt::Register(engine::TypeRegistry& r) {
    r.Component<LookAt>("LookAt")
        .Field("head", &LookAt::head)
        .Field("lookAtTargetPosition", &LookAt::lookAtTargetPosition)
        .Field("lookAtCoolTime", &LookAt::lookAtCoolTime)
        .Field("lookAtHeatTime", &LookAt::lookAtHeatTime)
        .Field("looking", &LookAt::looking)
        .Field("lookAtMainCamera", &LookAt::lookAtMainCamera);
}

void LookAt::Start() {
    if (!head) {
        engine::Log::Error("No head transform - LookAt disabled");
        SetEnabled(false);
        return;
    }
    animator_ = gameObject().GetComponent<engine::Animator>();
    // Target and look point start out equal, so the head has nothing to turn towards until the
    // target moves.
    lookAtTargetPosition = head->position() + transform().forward();
    lookPoint_ = lookAtTargetPosition;
    restLocalRotation_ = head->localRotation();
}

void LookAt::LateUpdate() {
    if (!head)
        return;
    const float dt = engine::Time::DeltaTime();
    if (lookAtMainCamera)
        if (engine::Camera* camera = engine::Camera::main())
            lookAtTargetPosition = camera->transform().position();
    const engine::Vector3 headPosition = head->position();
    // Overwrites the height in the public field too, which keeps the target's direction level.
    lookAtTargetPosition.y = headPosition.y;
    // The angle is limited, the length is not: at 60 frames a second the look point turns by at
    // most about 0.105 radians, or 6 degrees, a frame, while its distance from the head may jump
    // to the target's at once.
    lookPoint_ = headPosition + engine::Vector3::RotateTowards(lookPoint_ - headPosition,
                                                               lookAtTargetPosition - headPosition,
                                                               kLookTurnSpeed * dt, engine::Mathf::Infinity);
    // With a time of 0.2 and frames of 0.02 seconds the step is 0.1, so the full change takes ten
    // frames. The lower bound avoids dividing by a time of 0.
    if (looking)
        weight_ = engine::Mathf::MoveTowards(weight_, 1, dt / std::max(lookAtHeatTime, 1e-4f));
    else
        weight_ = engine::Mathf::MoveTowards(weight_, 0, dt / std::max(lookAtCoolTime, 1e-4f));

    const engine::Quaternion parent =
        head->parent() ? head->parent()->rotation() : engine::Quaternion::Identity();
    const engine::Quaternion rest = parent * restLocalRotation_;
    engine::Vector3 towards = lookPoint_ - headPosition;
    // A look point on the head itself gives no direction to turn to.
    if (towards.Magnitude() < 1e-4f) {
        head->SetRotation(rest);
        return;
    }
    // Keep the look within the clamp around the body's forward.
    const engine::Vector3 forward = transform().forward();
    // Turns from the body's forward towards the look point and stops at the clamp: a point 120
    // degrees to the side gives a look of 90.
    towards = engine::Vector3::RotateTowards(forward, towards.Normalized(),
                                             kClampDegrees * engine::Mathf::Deg2Rad, 0);
    // Takes the body's rotation out of the rest pose and puts the look rotation in its place,
    // which keeps the head's own offset from the body. For an upright body, looking straight ahead
    // gives the rest pose again.
    const engine::Quaternion look = engine::Quaternion::LookRotation(towards) *
                                    engine::Quaternion::Inverse(transform().rotation()) * rest;
    // At full weight the factor is 0.5, so a look 60 degrees away from rest turns the head by 30.
    head->SetRotation(engine::Quaternion::Slerp(rest, look, weight_ * kHeadWeight));
}
