#pragma once
// The mesh renderers each camera sees: their mesh asset (each sub-mesh in the main colour and main
// texture of its material slot, white without one; uploaded once per asset and again when its geometry
// changes) or else their primitive mesh in the main colour of material slot 0 (white without one), lit
// by the first directional light (Lambert) plus the ambient light, plus the material's glow
// ("_EmissionColor", while its keyword "_EMISSION" is enabled), backs skipped; a material with the
// keyword "_WIREFRAME" draws only the edges of its triangles (one pixel wide). Opaque meshes are
// drawn nearest first, translucent ones (a material whose colour's alpha is under 1) after them,
// farthest first.

#include "engine/window/GlShaderProgram.h"
#include "engine/window/RenderPass.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class GlResources;
class Material;
class Mesh;
class MeshRenderer;

class MeshPass : public RenderPass {
public:
    explicit MeshPass(GlResources& resources);
    ~MeshPass() override;

    void DrawCamera(const CameraView& view) override;

private:
    struct MeshBuffers {
        unsigned vao = 0;
        unsigned vbo = 0;
        /// The index buffer.
        unsigned ebo = 0;
        int vertexCount = 0;
        /// Indices in the index buffer, three per triangle.
        int indexCount = 0;
        /// The mesh asset's version uploaded.
        int version = -1;
    };

    /// The light and the renderers of the frame, read once, at its first camera.
    void BeginScene();
    /// Sets the glow uniform from `material` (none: no glow).
    /// The material's glow, and its spotlight reveal when it has one.
    void SetEmission(const Material* material);
    /// The buffers of primitive mesh `mesh` (a MeshRenderer::Mesh), made on first use.
    const MeshBuffers& Primitive(int mesh);
    /// The buffers of a mesh asset, uploaded again when its version changed.
    const MeshBuffers& Asset(const Mesh& mesh);

    GlResources& resources_;
    GlShaderProgram program_;
    int modelAt_ = -1;
    int viewProjectionAt_ = -1;
    int baseColorAt_ = -1;
    int mainTextureAt_ = -1;
    int ambientAt_ = -1;
    int lightDirectionAt_ = -1;
    int lightColorAt_ = -1;
    int emissionAt_ = -1;
    int revealAt_ = -1;
    int spotPositionAt_ = -1;
    int spotDirectionAt_ = -1;
    int spotCosAt_ = -1;
    int spotRangeAt_ = -1;
    int minimumAlphaAt_ = -1;
    std::vector<MeshRenderer*> renderers_;
    std::map<int, MeshBuffers> primitives_;
    std::map<uint64_t, MeshBuffers> assets_;
};

} // namespace engine
