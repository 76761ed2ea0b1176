#pragma once
// A rectangle filled with a colour, or with a sprite texture tinted by it. With a sprite, its size in
// pixels is the image's preferred size in layouts.

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TypeRegistry;

class Image : public Graphic {
public:
    static void Register(TypeRegistry& registry);

    /// The picture; may be null (a plain coloured rectangle).
    Ref<Texture> sprite;
    /// Draw the sprite at its own aspect ratio inside the rectangle.
    bool preserveAspect = false;

    /// The filled fraction for progress bars, 0..1 (clamped when read).
    float fillAmount() const;
    void SetFillAmount(float amount) { fillAmount_ = amount; }

    /// Sizes the rectangle to the sprite's pixel size (anchors collapsed onto anchorMin); nothing
    /// without a sprite.
    void SetNativeSize();

    LayoutSize LayoutInput(int axis) const override;

private:
    float fillAmount_ = 1;
};

} // namespace engine
