#pragma once
// The backend of the desktop window: draws each frame with OpenGL 3.3 core into the current context,
// over the whole screen (Screen width and height, which the window keeps at its drawable size).
//   1. clears to the ambient light colour, or with a sky box material to its horizon colour, and the
//      first camera draws the sky box behind its scene: a panorama from the material's main texture
//      when it has one (longitude across, latitude up, tinted by the horizon colour), else a blend
//      from "_HorizonColor" (the main colour when not set) up to "_SkyColor" and down to
//      "_GroundColor" (each the horizon colour when not set), curved by "_Exponent" (1)
//   2. every enabled camera in increasing depth: the mesh renderers in its view volume, their mesh
//      asset (each sub-mesh in the main colour and main texture of its material slot, white without
//      one; uploaded once per asset and again when its geometry changes) or else their primitive mesh
//      in the main colour of material slot 0 (white without one), lit by the first directional light
//      (Lambert) plus the ambient light, backs skipped; then, unlit, testing depth
//      but writing none: line renderers as camera-facing bands, 3D text labels, and sprite renderers
//      farthest first, and particles as camera-facing soft dots that glow (added to what is behind
//      them) and fade out over their life
//   3. the root canvases in increasing sortingOrder, each subtree in hierarchy order: images (colour,
//      or sprite pixels tinted by it, horizontal fill by fillAmount), raw images (texture pixels in
//      uvRect tinted by the colour, else the plain colour) and texts (the interface font from a glyph
//      atlas, at the lines and alignment the layout gives), with the visible alpha (canvas groups
//      applied) and clipped to the masks above them
//   4. the overlay, when one is set (the device simulator panel), last, over everything
// Textures draw from their pixel buffers, else from their image files.
// Needs a current OpenGL 3.3 core context for its whole life (from construction to destruction).

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class GlyphAtlas;
struct Rect;
class Texture;
class Transform;
class Camera;
struct Matrix4x4;
struct Vector3;
class UiText;
class Material;
class Mesh;
struct Color;

class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void DrawFrame() override;

    /// Frames drawn so far.
    int frameCount() const { return frameCount_; }
    /// The pixels of the frame drawn last (before it is presented): RGBA rows from the bottom, `width`
    /// x `height` of the screen.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    /// Draws the current state again and writes it as a PNG image to `path`; false when it cannot be
    /// written.
    bool WritePng(const std::string& path);
    /// Draws over each frame once the canvases are drawn (screenshots included); empty: nothing.
    void SetOverlay(std::function<void()> overlay) { overlay_ = std::move(overlay); }

    /// The sky box material's parameters.
    static constexpr std::string_view kSkyHorizonColor = "_HorizonColor";
    static constexpr std::string_view kSkySkyColor = "_SkyColor";
    static constexpr std::string_view kSkyGroundColor = "_GroundColor";
    static constexpr std::string_view kSkyExponent = "_Exponent";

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
    struct TextureEntry {
        unsigned id = 0;
        int version = -1;
        int width = 0;
        int height = 0;
    };
    /// One 2D vertex: position in pixels, texture coordinates, colour.
    struct UiVertex {
        float x, y, u, v, r, g, b, a;
    };

    /// Draws the scene and the canvases, without advancing anything.
    void Render();
    void DrawScene();
    /// The line renderers `camera` sees.
    void DrawLines(const Camera& camera, const Matrix4x4& viewProjection);
    /// The 3D text labels `camera` sees.
    void DrawTextMeshes(const Camera& camera, const Matrix4x4& viewProjection);
    /// Adds one world-space vertex to the batch of sprites, lines or labels.
    void PushWorldVertex(Vector3 position, float u, float v, const Color& color);
    /// Draws the batch with `texture` in `mode` (1: glyph coverage), without lighting or depth writes.
    void FlushWorld(const Matrix4x4& viewProjection, unsigned texture, int mode);
    /// The sky box behind the scene of `camera`.
    void DrawSky(const Material& sky, const Matrix4x4& viewProjection);
    /// The colour where the sky box meets the horizon.
    static Color SkyHorizon(const Material& sky);
    /// The live particles of every active particle system.
    void DrawParticles(const Camera& camera, const Matrix4x4& viewProjection);
    /// The sprite renderers `camera` sees.
    void DrawSprites(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawCanvases();
    void DrawUiSubtree(Transform& transform);
    void DrawGraphics(GameObject& object);
    void DrawText(const UiText& text, const Rect& rect, const Color& color);
    /// Queues a quad of `rect` (pixels) with texture coordinates u0..u1, v0..v1 in `texture` and mode.
    void QueueQuad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                   unsigned texture, int mode);
    void SetClip(const Rect& clip);
    void FlushUi();
    const MeshBuffers& Mesh(int mesh);
    /// The buffers of a mesh asset, uploaded again when its version changed.
    const MeshBuffers& AssetMesh(const engine::Mesh& mesh);
    /// The OpenGL texture of a texture with pixels (uploaded again when changed); 0 without pixels.
    unsigned TextureFor(const Texture* texture);

    unsigned meshProgram_ = 0;
    unsigned uiProgram_ = 0;
    /// Floats per world-space vertex: position, texture coordinates, colour.
    static constexpr int kWorldFloats = 9;
    unsigned worldProgram_ = 0;
    unsigned worldVao_ = 0;
    unsigned worldVbo_ = 0;
    std::vector<float> worldVertices_;
    unsigned skyProgram_ = 0;
    unsigned skyVao_ = 0;
    unsigned dotTexture_ = 0;
    unsigned uiVao_ = 0;
    unsigned uiVbo_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned glyphTexture_ = 0;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::map<int, MeshBuffers> meshes_;
    std::map<uint64_t, MeshBuffers> assetMeshes_;
    std::map<uint64_t, TextureEntry> textures_;
    std::vector<UiVertex> uiVertices_;
    unsigned uiBatchTexture_ = 0;
    int uiBatchMode_ = 0;
    int scissor_[4] = {0, 0, 0, 0};
    int frameCount_ = 0;
    std::function<void()> overlay_;
};

} // namespace engine
