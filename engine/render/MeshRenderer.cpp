/*
 * Registers the renderer's mesh fields and reports the local box of what it draws, taken from the
 * mesh asset when there is one, else from a fixed table of primitive sizes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void MeshRenderer::Register(TypeRegistry& r) {
    r.Enum<Mesh>("MeshRenderer.Mesh")
        .Value("Box", Mesh::Box)
        .Value("Sphere", Mesh::Sphere)
        .Value("Capsule", Mesh::Capsule)
        .Value("Cylinder", Mesh::Cylinder)
        .Value("Plane", Mesh::Plane)
        .Value("Quad", Mesh::Quad);
    r.Component<MeshRenderer, Renderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("meshAsset", &MeshRenderer::meshAsset);
}

Bounds MeshRenderer::localBounds() const {
    // Inside this class plain Mesh is the enum, hence the qualified name. An asset without
    // vertices still wins over the primitive and gives its empty box.
    if (const engine::Mesh* asset = meshAsset.Get())
        return asset->bounds();
    return MeshBounds(mesh);
}

Bounds MeshRenderer::MeshBounds(Mesh mesh) {
    switch (mesh) {
    case Mesh::Box:
    case Mesh::Sphere:
        return Bounds(Vector3::Zero(), Vector3(1, 1, 1));
    // Full size, not half: height 2 spans y from -1 to 1.
    case Mesh::Capsule:
    case Mesh::Cylinder:
        return Bounds(Vector3::Zero(), Vector3(1, 2, 1));
    case Mesh::Plane:
        return Bounds(Vector3::Zero(), Vector3(10, 0, 10));
    case Mesh::Quad:
        return Bounds(Vector3::Zero(), Vector3(1, 1, 0));
    }
    return {};
}

} // namespace engine
