#include "engine/render/Texture.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Texture::Register(TypeRegistry& r) {
    r.Asset<Texture>("Texture")
        .Field("width", &Texture::width)
        .Field("height", &Texture::height)
        .Field("file", &Texture::file);
}

} // namespace engine
