/*
 * Moves its own transform towards the target's world pose once per Update, either by straight copy
 * or by closing part of the gap. Both ways read the target afresh, and positionOnly holds back the
 * rotation in each.
 */
#include "game/Scripts/CopyTransform.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void CopyTransform::Register(engine::TypeRegistry& r) {
    r.Component<CopyTransform>("CopyTransform")
        .Field("target", &CopyTransform::target)
        .Field("instant", &CopyTransform::instant)
        .Field("positionOnly", &CopyTransform::positionOnly)
        .Field("smoothing", &CopyTransform::smoothing);
}

void CopyTransform::Update() {
    engine::Transform* followed = target.Get();
    if (!followed)
        return;
    engine::Transform& self = transform();
    if (instant) {
        self.SetPosition(followed->position());
        if (!positionOnly)
            self.SetRotation(followed->rotation());
        return;
    }
    const float step = engine::Time::DeltaTime() * smoothing;
    // Clamped so that a long frame lands on the target instead of passing it: half a second at
    // smoothing 5 gives 2.5, taken as 1.
    const float k = engine::Mathf::Clamp01(step);
    self.SetPosition(self.position() + (followed->position() - self.position()) * k);
    if (!positionOnly)
        self.SetRotation(engine::Quaternion::Lerp(self.rotation(), followed->rotation(), step));
}
