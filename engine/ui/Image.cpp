/*
 * Reports the sprite's pixel size to layouts and can size the rectangle to match it.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Register(TypeRegistry& r) {
    r.Component<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount_)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

float Image::fillAmount() const {
    // Content binds the field directly, bypassing SetFillAmount, so clamping on read covers both
    // ways in.
    return Mathf::Clamp01(fillAmount_);
}

void Image::SetNativeSize() {
    const Texture* tex = sprite.Get();
    if (!tex)
        return;
    RectTransform& rt = RectTransform::Ensure(gameObject());
    // With both anchors together the parent's size drops out, and sizeDelta is the whole size.
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = Vector2(static_cast<float>(tex->width), static_cast<float>(tex->height));
}

LayoutSize Image::LayoutInput(int axis) const {
    const Texture* tex = sprite.Get();
    if (!tex)
        return {0, 0, -1};
    return {0, static_cast<float>(axis == 0 ? tex->width : tex->height), -1};
}

} // namespace engine
