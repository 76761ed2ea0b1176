/*
 * Eases a stored position towards a target each frame and copies it to the transform, then drives
 * the animators and the arrow from the result. The gap is measured once, before the step, and that
 * one value decides between jumping, turning and standing, and is also what the animators receive.
 * The flight of the camera focus runs separately, on tweens.
 */
#include "game/Scripts/PlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/CopyTransform.h"

void PlayerController::Register(engine::TypeRegistry& r) {
    r.Component<PlayerController>("PlayerController")
        .Field("models", &PlayerController::models)
        .Field("player", &PlayerController::player)
        .Field("cameraFocusObj", &PlayerController::cameraFocusObj)
        .Field("focusCamStartPos", &PlayerController::focusCamStartPos)
        .Field("arrowObject", &PlayerController::arrowObject)
        .Field("youAreHere", &PlayerController::youAreHere)
        .Field("_targetMapPosition", &PlayerController::_targetMapPosition)
        .Field("_currentMapPosition", &PlayerController::_currentMapPosition)
        .Field("arrowTarget", &PlayerController::arrowTarget)
        .Method("ReturnToPlayer", &PlayerController::ReturnToPlayer);
}

void PlayerController::OnEnable() {
    // Target and current position start out equal, so the first Update finds no gap and the object
    // does not drift.
    _targetMapPosition = _currentMapPosition = transform().position();
    if (youAreHere)
        youAreHere->SetActive(false);
}

void PlayerController::Update() {
    const engine::Vector3 gap = _targetMapPosition - _currentMapPosition;
    const float d = gap.Magnitude();
    // After a jump the easing below has nothing left to cover, but d keeps the old gap, so the
    // animators still get, say, 250 for that frame. Gaps of 0.5 or less leave the facing alone, so
    // the object does not swing about on tiny remainders.
    if (d > TeleportThreshold)
        _currentMapPosition = _targetMapPosition;
    else if (d > WalkThreshold)
        transform().SetRotation(engine::Quaternion::LookRotation(gap, engine::Vector3::Up()));
    // The step is the frame time taken as a fraction: at 0.02 seconds a gap of 10 shrinks to 9.8.
    // The clamp keeps a frame longer than one second from overshooting the target.
    const float k = engine::Mathf::Clamp01(engine::Time::DeltaTime());
    _currentMapPosition = _currentMapPosition + (_targetMapPosition - _currentMapPosition) * k;
    transform().SetPosition(_currentMapPosition);
    for (auto& model : models)
        if (model && model->gameObject().activeInHierarchy())
            model->SetFloat("movementDistance", d);
    if (arrowTarget.SqrMagnitude() < 1e-10f || !arrowObject)
        return;
    arrowObject->LookAt(arrowTarget);
    // Only an arrow at exactly full size starts to shrink. Once the tween has changed the scale,
    // later frames within 15 units do not start another.
    if (engine::Vector3::Distance(transform().position(), arrowTarget) <= 15 &&
        arrowObject->localScale().x == 1)
        engine::Tweens::Scale(*arrowObject, 0, 1);
}

void PlayerController::ReturnToPlayer() {
    if (!cameraFocusObj || !player)
        return;
    focusCamStartPos = cameraFocusObj->position();
    engine::GameObject* hint = youAreHere.Get();
    engine::Tweens::DelayedCall(1, [hint] {
        if (hint)
            hint->SetActive(false);
    }).SetTarget(hint);
    engine::Transform* focus = cameraFocusObj.Get();
    engine::Transform* target = player.Get();
    // The start is fixed in focusCamStartPos but the player's position is read at every step, so
    // the flight ends on the player even if the player moves meanwhile.
    engine::Tweens::Value(0, 1, 6,
                          [this, focus, target](float t) {
                              focus->SetPosition(engine::Vector3::Lerp(focusCamStartPos, target->position(),
                                                                       engine::Mathf::Clamp01(t)));
                          })
        .SetTarget(this)
        .OnComplete([focus] {
            if (auto* follow = focus->gameObject().GetComponent<CopyTransform>())
                follow->SetEnabled(true);
        });
}
