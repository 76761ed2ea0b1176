#pragma once
// Vertex data of the built-in primitive meshes (MeshRenderer::Mesh), made once per mesh: triangles of
// interleaved position and normal (six floats a vertex), in the object's own space.

#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

class PrimitiveMeshes {
public:
    /// Floats per vertex: position x, y, z, then normal x, y, z.
    static constexpr int kFloatsPerVertex = 6;

    /// The triangle list of `mesh` (every three vertices one triangle).
    static std::vector<float> Build(MeshRenderer::Mesh mesh);

private:
    /// The shape's triangles as made, before their corners are put in front-face order.
    static std::vector<float> Unwound(MeshRenderer::Mesh mesh);
    static std::vector<float> Box();
    static std::vector<float> Sphere();
    static std::vector<float> Capsule();
    static std::vector<float> Cylinder();
    static std::vector<float> Plane();
    static std::vector<float> Quad();
};

} // namespace engine
