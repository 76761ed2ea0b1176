#pragma once
// A texture drawn in the rectangle, tinted by the colour: a photo, a camera view, a map tile. uvRect is
// the part of the texture shown, in texture fractions (the whole texture by default).

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

class TypeRegistry;

class RawImage : public Graphic {
public:
    static void Register(TypeRegistry& registry);

    /// May be null (drawn as the plain colour).
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    /// Sizes the rectangle to the shown part of the texture in pixels (texture size times the uvRect
    /// size), anchors collapsed onto anchorMin; nothing without a texture.
    void SetNativeSize();
};

} // namespace engine
