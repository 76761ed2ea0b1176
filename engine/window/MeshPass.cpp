/*
 * Draws the scene's meshes for each camera with a single shader program. The first camera of a
 * frame gathers the light and the renderers, and the frame's other cameras reuse them. Each camera
 * then culls and sorts that list and draws it, setting the material's uniforms and polygon mode
 * anew before each draw call. Vertex buffers are made when a mesh is first drawn and kept in two
 * maps, one for primitive shapes and one for mesh assets, until the pass is destroyed.
 * Construction, drawing and destruction all need the OpenGL context current.
 */
#include "engine/window/MeshPass.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlResources.h"
#include "engine/window/PrimitiveMeshes.h"
#include "engine/window/ShaderSources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

/// The glow a material adds on top of its lit colour, and the keyword that switches it on.
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kEmissionKeyword = "_EMISSION";
// A spotlight that reveals: the material shows only inside the cone the game writes into it.
constexpr const char* kRevealKeyword = "_REVEAL";
/// The keyword of a material drawn as the edges of its triangles.
constexpr const char* kWireframeKeyword = "_WIREFRAME";

/// Draws what follows as filled triangles, or as their edges for a wireframe material.
void SetWireframe(const Material* material) {
    // The polygon mode is global OpenGL state and outlives the draw call, so it is set for filled
    // materials too; a null material counts as filled.
    glPolygonMode(GL_FRONT_AND_BACK,
                  material && material->IsKeywordEnabled(kWireframeKeyword) ? GL_LINE : GL_FILL);
}

/// Whether any material of the renderer lets what lies behind show through.
bool IsTranslucent(const MeshRenderer& r) {
    // One translucent slot is enough to sort the whole renderer with the translucent ones, its
    // opaque sub-meshes included. Empty slots are passed over.
    for (const Ref<Material>& m : r.sharedMaterials)
        if (m && m->color().a < 1)
            return true;
    return false;
}

} // namespace

// Members are initialised in the order the header declares them, so program_ must stay declared
// ahead of the locations that are looked up in it.
MeshPass::MeshPass(GlResources& resources)
    : resources_(resources), program_("mesh", ShaderSources::kMeshVertex, ShaderSources::kMeshFragment),
      modelAt_(program_.Uniform("model")), viewProjectionAt_(program_.Uniform("viewProjection")),
      baseColorAt_(program_.Uniform("baseColor")), mainTextureAt_(program_.Uniform("mainTexture")),
      ambientAt_(program_.Uniform("ambient")), lightDirectionAt_(program_.Uniform("lightDirection")),
      lightColorAt_(program_.Uniform("lightColor")), emissionAt_(program_.Uniform("emission")),
      revealAt_(program_.Uniform("reveal")), spotPositionAt_(program_.Uniform("spotPosition")),
      spotDirectionAt_(program_.Uniform("spotDirection")), spotCosAt_(program_.Uniform("spotCos")),
      spotRangeAt_(program_.Uniform("spotRange")), minimumAlphaAt_(program_.Uniform("minimumAlpha")) {}

// Writes to the program in use, so program_.Use() must come first. Uniforms keep their values
// between draws, so this runs for each draw, null material included, or the previous material's
// glow would carry over.
void MeshPass::SetEmission(const Material* material) {
    Color glow(0, 0, 0, 0);
    if (material && material->IsKeywordEnabled(kEmissionKeyword))
        glow = material->GetColor(kEmissionColor);
    glUniform3f(emissionAt_, glow.r, glow.g, glow.b);
    const bool reveal = material && material->IsKeywordEnabled(kRevealKeyword);
    glUniform1i(revealAt_, reveal ? 1 : 0);
    // The spotlight uniforms then keep what the last revealing material wrote; only the reveal
    // flag is reset.
    if (!reveal)
        return;
    const Vector4 from = material->GetVector("_SpotlightPosition");
    const Vector4 axis = material->GetVector("_SpotlightDirection");
    glUniform3f(spotPositionAt_, from.x, from.y, from.z);
    glUniform3f(spotDirectionAt_, axis.x, axis.y, axis.z);
    // The angle is read in degrees and sent as its cosine: 60 degrees becomes 0.5.
    glUniform1f(spotCosAt_, std::cos(material->GetFloat("_SpotlightAngle") * Mathf::Deg2Rad));
    glUniform1f(spotRangeAt_, material->GetFloat("_SpotlightRange"));
    glUniform1f(minimumAlphaAt_, material->GetFloat("_MinimumAlpha"));
}

MeshPass::~MeshPass() {
    auto release = [](MeshBuffers& buffers) {
        glDeleteBuffers(1, &buffers.vbo);
        glDeleteBuffers(1, &buffers.ebo);
        glDeleteVertexArrays(1, &buffers.vao);
    };
    for (auto& [mesh, buffers] : primitives_)
        release(buffers);
    for (auto& [key, buffers] : assets_)
        release(buffers);
}

void MeshPass::BeginScene() {
    // Without an active directional light the colour stays black, and this direction is only a
    // valid unit vector to send.
    Vector3 lightDirection(0, 0, 1);
    Color lightColor(0, 0, 0, 1);
    for (Light* l : Engine::FindObjectsByType<Light>())
        if (l->isActiveAndEnabled() && l->type == Light::Type::Directional) {
            lightDirection = l->transform().forward().Normalized();
            // Intensity scales the colour and nothing is clamped here: a channel of 0.8 at
            // intensity 2 is sent as 1.6.
            lightColor =
                Color(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
            break;
        }
    const Color ambient = RenderSettings::ambientLight();
    // glUniform calls act on the program in use, so this has to precede them.
    program_.Use();
    glUniform3f(ambientAt_, ambient.r, ambient.g, ambient.b);
    glUniform3f(lightDirectionAt_, lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(lightColorAt_, lightColor.r, lightColor.g, lightColor.b);
    // Texture unit 0, the one DrawCamera makes active before it binds textures.
    glUniform1i(mainTextureAt_, 0);
    // Raw pointers, held until the next frame's first camera replaces them, so the renderers have
    // to stay alive through all cameras of the frame.
    renderers_ = Engine::FindObjectsByType<MeshRenderer>();
}

// Relies on view.first being set for a frame's first camera; otherwise the light and the renderer
// list of an earlier frame are used again.
void MeshPass::DrawCamera(const CameraView& view) {
    if (view.first)
        BeginScene();
    // The state is set in full because other passes change it: PassthroughPass, for one, turns
    // culling and blending off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth writes stay on for translucent meshes as well, so a near one drawn too early would
    // hide those behind it instead of blending over them.
    glDepthMask(GL_TRUE);
    // The primitive meshes wind their fronts clockwise on screen; their backs are never seen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, view.viewProjection.m);
    glActiveTexture(GL_TEXTURE0);
    // Opaque meshes nearest first, so that what they hide is not shaded; translucent ones after them,
    // farthest first, so that each blends over what lies behind it.
    const Vector3 eye = view.camera.transform().position();
    std::vector<std::pair<float, MeshRenderer*>> order;
    for (MeshRenderer* r : renderers_) {
        if (!r->isActiveAndEnabled() || !view.camera.IsInView(r->bounds()))
            continue;
        // The squared distance to the centre of the bounds orders the same way as the distance
        // itself and needs no square root.
        const float distance = (r->bounds().center - eye).SqrMagnitude();
        // One number holds both group and distance: opaque keys are 0 or more, translucent ones -1
        // or less. Squared distances 4 and 25 give 4 and 25 when opaque, -5 and -26 when
        // translucent. The extra -1 keeps a translucent mesh at distance 0 negative.
        order.emplace_back(IsTranslucent(*r) ? -1 - distance : distance, r);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const bool ta = a.first < 0, tb = b.first < 0;
        // Across the groups the opaque one goes first. Within a group the smaller key does: 4
        // before 25 is nearest first, -26 before -5 is farthest first. Equal keys keep their order
        // in renderers_, as the sort is stable.
        return ta != tb ? tb : a.first < b.first;
    });
    for (const auto& [key, r] : order) {
        const Matrix4x4 model = r->transform().localToWorldMatrix();
        glUniformMatrix4fv(modelAt_, 1, GL_FALSE, model.m);
        if (const Mesh* asset = r->meshAsset.Get()) {
            // Sub-mesh i in material slot i's main colour and texture (white without a material); a
            // mesh without sub-meshes (its file unreadable) gets no buffers and draws nothing.
            const std::vector<Mesh::SubMesh>& subMeshes = asset->subMeshes();
            // Null only when there are no sub-meshes, and then the loop below never runs to
            // dereference it.
            const MeshBuffers* buffers = subMeshes.empty() ? nullptr : &Asset(*asset);
            for (size_t i = 0; i < subMeshes.size(); ++i) {
                // A mesh may have more sub-meshes than the renderer has slots; those past the end
                // are drawn without a material.
                const Material* m = i < r->sharedMaterials.size() ? r->sharedMaterials[i].Get() : nullptr;
                const Color c = m ? m->color() : Color::White();
                const unsigned texture = m ? resources_.TextureFor(m->mainTexture()) : 0;
                glUniform4f(baseColorAt_, c.r, c.g, c.b, c.a);
                SetEmission(m);
                SetWireframe(m);
                glBindTexture(GL_TEXTURE_2D, texture ? texture : resources_.WhiteTexture());
                glBindVertexArray(buffers->vao);
                // The last argument is an offset in bytes into the bound index buffer, not a
                // pointer: indexStart 36 becomes 144.
                glDrawElements(GL_TRIANGLES, subMeshes[i].indexCount, GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(sizeof(uint32_t) * subMeshes[i].indexStart));
            }
            continue;
        }
        const Material* material = r->sharedMaterial();
        const Color c = material ? material->color() : Color::White();
        glUniform4f(baseColorAt_, c.r, c.g, c.b, c.a);
        SetEmission(material);
        SetWireframe(material);
        // The primitives' vertex layout sets up position and normal but no texture coordinates, so
        // the material's texture is not used here.
        glBindTexture(GL_TEXTURE_2D, resources_.WhiteTexture());
        const MeshBuffers& mesh = Primitive(static_cast<int>(r->mesh));
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // Back to filled triangles, or a wireframe material drawn last would leave later passes
    // drawing edges.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBindVertexArray(0);
}

const MeshPass::MeshBuffers& MeshPass::Primitive(int mesh) {
    auto it = primitives_.find(mesh);
    if (it != primitives_.end())
        return it->second;
    // The triangles' corners share their vertices where position and normal are the same, so that each
    // is shaded once however many triangles meet there.
    const std::vector<float> corners = PrimitiveMeshes::Build(static_cast<MeshRenderer::Mesh>(mesh));
    constexpr int k = PrimitiveMeshes::kFloatsPerVertex;
    std::vector<float> data;
    std::vector<uint32_t> indices;
    // Keyed by all floats of a vertex and compared exactly, so corners that differ in the
    // slightest stay separate.
    std::map<std::vector<float>, uint32_t> seen;
    for (size_t at = 0; at + k <= corners.size(); at += k) {
        std::vector<float> vertex(corners.begin() + static_cast<std::ptrdiff_t>(at),
                                  corners.begin() + static_cast<std::ptrdiff_t>(at + k));
        // The index offered is the one the vertex would get if appended. If it was seen before,
        // emplace keeps the old entry and its index. Corners A B C A C D store four vertices and
        // give the indices 0 1 2 0 2 3.
        auto [found, added] = seen.emplace(vertex, static_cast<uint32_t>(data.size() / k));
        if (added)
            data.insert(data.end(), vertex.begin(), vertex.end());
        indices.push_back(found->second);
    }
    MeshBuffers buffers;
    buffers.vertexCount = static_cast<int>(data.size()) / k;
    buffers.indexCount = static_cast<int>(indices.size());
    glGenVertexArrays(1, &buffers.vao);
    glGenBuffers(1, &buffers.vbo);
    glGenBuffers(1, &buffers.ebo);
    // Bound before the rest, since the vertex array records the attribute layout and the index
    // buffer; drawing then needs only the vao.
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = PrimitiveMeshes::kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    // A std::map does not move its elements, so the returned reference stays valid as other shapes
    // are added.
    return primitives_.emplace(mesh, buffers).first->second;
}

const MeshPass::MeshBuffers& MeshPass::Asset(const Mesh& mesh) {
    // Interleaved position, normal and texture coordinates, and the triangles' indices, uploaded
    // again when the mesh's geometry changes.
    const Mesh::Geometry& geometry = mesh.MeshGeometry();
    // A mesh met for the first time gets a fresh entry here, with vao 0, and so goes through both
    // the setup and the upload below.
    MeshBuffers& buffers = assets_[GlResources::KeyOf(mesh)];
    if (buffers.vao && buffers.version == mesh.Version())
        return buffers;
    // Names and layout are made once. A later upload refills the same buffers, so the recorded
    // attribute pointers still hold.
    if (!buffers.vao) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vbo);
        glGenBuffers(1, &buffers.ebo);
        glBindVertexArray(buffers.vao);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ebo);
        // Eight floats make 32 bytes per vertex: position at byte 0, normal at 12, texture
        // coordinates at 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    std::vector<float> data;
    data.reserve(geometry.vertices.size() * 8);
    // Normals and texture coordinates are read at the vertex's index, so both arrays must be at
    // least as long as vertices.
    for (size_t i = 0; i < geometry.vertices.size(); ++i) {
        const Vector3 p = geometry.vertices[i], n = geometry.normals[i];
        const Vector2 t = geometry.uv[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    // The index buffer binding belongs to the vertex array, so this must be bound before the index
    // upload below, or the data would go to another mesh's buffer. The GL_ARRAY_BUFFER binding
    // does not, hence its own bind.
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry.triangles.size() * sizeof(uint32_t)),
                 geometry.triangles.data(), GL_STATIC_DRAW);
    buffers.vertexCount = static_cast<int>(geometry.vertices.size());
    buffers.indexCount = static_cast<int>(geometry.triangles.size());
    // Recorded once the data is uploaded, so that further calls return early until the version
    // changes.
    buffers.version = mesh.Version();
    return buffers;
}

} // namespace engine
