#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    Camera::Register(registry);
    Texture::Register(registry);
}

} // namespace engine
