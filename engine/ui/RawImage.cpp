/*
 * Registers the raw image and sizes its rectangle to the pixels of the texture part it shows.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Register(TypeRegistry& r) {
    r.Component<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    const Texture* tex = texture.Get();
    if (!tex)
        return;
    RectTransform& rt = RectTransform::Ensure(gameObject());
    // With the anchors together the parent's size adds nothing, so sizeDelta is the size itself.
    rt.anchorMax = rt.anchorMin;
    // A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
    rt.sizeDelta = Vector2(Mathf::Round(static_cast<float>(tex->width) * uvRect.width),
                           Mathf::Round(static_cast<float>(tex->height) * uvRect.height));
}

} // namespace engine
