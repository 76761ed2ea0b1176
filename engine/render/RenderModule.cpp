/*
 * Gathers the module's set-up in two calls: one registers its types, the other puts the headless
 * backend in charge of an engine.
 */
#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"

#include <memory>

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
    Camera::Register(registry);
    Texture::Register(registry);
    Mesh::Register(registry);
    VideoPlayer::Register(registry);
    Material::Register(registry);
    // Comes before MeshRenderer, which names Renderer as its base when it registers.
    Renderer::Register(registry);
    MeshRenderer::Register(registry);
    SpriteRenderer::Register(registry);
    LineRenderer::Register(registry);
    TextMesh::Register(registry);
    Light::Register(registry);
    ParticleSystem::Register(registry);
}

// The downcast holds because Install returns the very backend it was handed. The engine owns it,
// so the reference is valid only until another backend is installed or the engine is destroyed.
NullRenderBackend& InstallNullRenderer(Engine& engine) {
    return static_cast<NullRenderBackend&>(
        *RenderBackend::Install(engine, std::make_unique<NullRenderBackend>()));
}

} // namespace engine
