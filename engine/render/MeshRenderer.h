#pragma once
// A renderer that draws a mesh asset (`meshAsset`) when it has one, else one of the built-in primitive
// meshes (`mesh`) centred on the object's origin, with its materials: one per sub-mesh, slot i for
// sub-mesh i (the primitives have one).

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TypeRegistry;

class MeshRenderer : public Renderer {
public:
    static void Register(TypeRegistry& registry);

    /// The built-in meshes and their sizes in the object's own space (metres).
    enum class Mesh {
        Box,      ///< a 1 x 1 x 1 cube
        Sphere,   ///< diameter 1
        Capsule,  ///< diameter 1, height 2 along y
        Cylinder, ///< diameter 1, height 2 along y
        Plane,    ///< 10 x 10 on xz, facing +y
        Quad,     ///< 1 x 1 on xy, facing -z (towards a camera looking along +z)
    };

    /// The primitive mesh drawn when there is no mesh asset.
    Mesh mesh = Mesh::Box;
    /// The mesh asset drawn instead of `mesh`; null for none.
    Ref<engine::Mesh> meshAsset;

    /// The local box around `mesh`.
    static Bounds MeshBounds(Mesh mesh);
    /// The local box around the mesh asset, else around `mesh`.
    Bounds localBounds() const override;
};

} // namespace engine
