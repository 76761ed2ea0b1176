/*
 * Registers SpriteRenderer with Renderer as its base and exposes its image, size and tint as named
 * fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void SpriteRenderer::Register(TypeRegistry& r) {
    r.Component<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color);
}

} // namespace engine
