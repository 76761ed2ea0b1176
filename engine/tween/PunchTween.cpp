/*
 * Drives a transform's local scale around the value captured in Begin. Apply adds the punch times
 * Offset to that start scale, and ApplyEnd writes the start scale back exactly.
 */
#include "engine/tween/PunchTween.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

PunchTween::PunchTween(Transform& transform, Vector3 punch, double duration, int vibrato, float elasticity)
    : TweenState(duration), punch_(punch), vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {
    bound = transform.Id();
}

float PunchTween::Offset(float t, int vibrato, float elasticity) {
    // With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 and t = 0.75 gives -0.125.
    const float wave = Mathf::Sin(2 * Mathf::PI * static_cast<float>(std::max(1, vibrato)) * t);
    return (1 - t) * (wave < 0 ? wave * Mathf::Clamp01(elasticity) : wave);
}

Transform* PunchTween::TransformIfAlive() const {
    // Looked up by id on every use, so no pointer is kept between steps; callers skip a null
    // result.
    return static_cast<Transform*>(Object::Find(bound));
}

bool PunchTween::Begin() {
    if (Transform* t = TransformIfAlive())
        start_ = t->localScale();
    return true;
}

void PunchTween::Apply(float eased) {
    if (Transform* t = TransformIfAlive())
        t->SetLocalScale(start_ + punch_ * Offset(eased, vibrato_, elasticity_));
}

void PunchTween::ApplyEnd() {
    if (Transform* t = TransformIfAlive())
        t->SetLocalScale(start_);
}

} // namespace engine
