#pragma once
// The root canvases over the scene, in increasing sortingOrder, each subtree in hierarchy order: images
// (colour, or sprite pixels tinted by it, horizontal fill by fillAmount), raw images (texture pixels
// in uvRect tinted by the colour, else the plain colour) and texts (the interface font from the glyph
// atlas, at the lines and alignment the layout gives), with the visible alpha (canvas groups applied)
// and clipped to the masks above them. Quads are batched until the texture, the shader's mode or the
// clip changes.

#include "engine/window/GlShaderProgram.h"
#include "engine/window/GlVertexBuffer.h"
#include "engine/window/RenderPass.h"

#include <vector>

namespace engine {

class GameObject;
class GlResources;
class Transform;
class UiText;
struct Color;
struct Rect;

class CanvasPass : public RenderPass {
public:
    explicit CanvasPass(GlResources& resources);
    ~CanvasPass() override;

    void DrawScreen() override;

private:
    /// One 2D vertex: position in pixels, texture coordinates, colour.
    struct UiVertex {
        float x, y, u, v, r, g, b, a;
    };

    void DrawSubtree(Transform& transform);
    void DrawGraphics(GameObject& object);
    void DrawText(const UiText& text, const Rect& rect, const Color& color);
    /// Queues a quad of `rect` (pixels) with texture coordinates u0..u1, v0..v1 in `texture` and mode.
    void QueueQuad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                   unsigned texture, int mode);
    void SetClip(const Rect& clip);
    void Flush();

    GlResources& resources_;
    GlShaderProgram program_;
    int screenSizeAt_ = -1;
    int imageAt_ = -1;
    int modeAt_ = -1;
    /// Position, texture coordinate and colour of each UiVertex.
    GlVertexBuffer buffer_{2, 2, 4};
    std::vector<UiVertex> vertices_;
    unsigned batchTexture_ = 0;
    int batchMode_ = 0;
    int scissor_[4] = {0, 0, 0, 0};
};

} // namespace engine
