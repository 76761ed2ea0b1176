/*
 * Rescales a label in the engine's Layout phase so that one line of it stays within a range of
 * screen height. Resize measures the line at local scale 1, and Fit turns the covered fraction
 * into a correcting scale. The hook lives from OnEnable to OnDisable.
 */
#include "engine/map/LabelSize.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {

void LabelSize::Register(TypeRegistry& r) {
    r.Component<LabelSize>("LabelSize")
        .Field("lineHeight", &LabelSize::lineHeight)
        .Field("minScreenHeight", &LabelSize::minScreenHeight)
        .Field("maxScreenHeight", &LabelSize::maxScreenHeight);
}

void LabelSize::OnEnable() {
    // The hook holds a Ref rather than `this`, and does nothing when the label can no longer be
    // found.
    Ref<LabelSize> self(this);
    hook_ = Engine::Current().AddHook(Engine::Hook::Layout, [self] {
        if (LabelSize* label = self.Get())
            label->Resize();
    });
}

void LabelSize::OnDisable() {
    if (hook_)
        Engine::Current().RemoveHook(hook_);
    hook_ = 0;
}

float LabelSize::ScreenHeight(const Camera& camera, const Vector3& point, float height) {
    const float distance = (point - camera.transform().position()).Magnitude();
    const float visible = 2 * distance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return visible > 0 ? height / visible : 0;
}

float LabelSize::Fit(const Camera& camera, const Vector3& point, float height, float minFraction,
                     float maxFraction) {
    const float covered = ScreenHeight(camera, point, height);
    // At the camera's own position nothing can be measured, and the divisions below would be by
    // zero.
    if (covered <= 0)
        return 1;
    // A line covering 0.02 with a minimum of 0.05 is scaled by 2.5.
    if (minFraction > 0 && covered < minFraction)
        return minFraction / covered;
    if (maxFraction > 0 && covered > maxFraction)
        return maxFraction / covered;
    return 1;
}

void LabelSize::Resize() {
    const Camera* camera = Camera::main();
    if (!camera || lineHeight <= 0)
        return;
    // The object's own scale is the label's: the parent's scale stays out of the sum.
    Transform& self = transform();
    // Last frame's local scale is left out, so the result does not build on itself from frame to
    // frame.
    const Vector3 parentScale = self.parent() ? self.parent()->lossyScale() : Vector3(1, 1, 1);
    const float scale =
        Fit(*camera, self.position(), lineHeight * parentScale.y, minScreenHeight, maxScreenHeight);
    self.SetLocalScale(Vector3(scale, scale, scale));
}

} // namespace engine
