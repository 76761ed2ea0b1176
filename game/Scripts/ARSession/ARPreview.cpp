/*
 * Zeroes the footprint's scale and tweens it up on each enable, and passes one size on to the
 * sprites and the label, which take its two sides in opposite order.
 */
#include "game/Scripts/ARSession/ARPreview.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void ARPreview::Register(engine::TypeRegistry& r) {
    r.Component<ARPreview>("ARPreview")
        .Field("width", &ARPreview::width)
        .Field("length", &ARPreview::length)
        .Field("spriteRenderers", &ARPreview::spriteRenderers)
        .Field("text", &ARPreview::text)
        .Method("SetSize", &ARPreview::SetSize);
}

void ARPreview::OnEnable() {
    scaleIn_.Kill();
    transform().SetLocalScale(engine::Vector3::Zero());
    // A transform tween: it ends with this object.
    scaleIn_ = engine::Tweens::Scale(transform(), 1.0f, 1.0f);
}

void ARPreview::SetSize(float newWidth, float newLength) {
    width = newWidth;
    length = newLength;
    for (const auto& sprite : spriteRenderers)
        if (sprite)
            sprite->size = {length, width};
    // The label keeps the width on x, unlike the sprites: SetSize(2, 3) gives sprites of {3, 2}
    // and a label of {20, 30}.
    if (text)
        text->sizeDelta = {width * 10, length * 10};
}
