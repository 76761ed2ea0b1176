/*
 * Draws the interface with OpenGL, root canvases from the lowest sortingOrder up and each object
 * before its children, so later ones cover earlier ones. Graphics become textured quads gathered
 * in vertices_, and a run sharing texture, mode and scissor box goes out in one draw call. Queued
 * quads belong to the state they were queued under, so Flush has to run before any of the three
 * changes. DrawScreen sets the GL state that the other methods rely on.
 */
#include "engine/window/CanvasPass.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Utf8.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/ShaderSources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace engine {

// Members are initialised in declaration order, so program_ must be declared ahead of the uniform
// locations read from it.
CanvasPass::CanvasPass(GlResources& resources)
    : resources_(resources), program_("canvas", ShaderSources::kUiVertex, ShaderSources::kTextured),
      screenSizeAt_(program_.Uniform("screenSize")), imageAt_(program_.Uniform("image")),
      modeAt_(program_.Uniform("mode")) {}

CanvasPass::~CanvasPass() = default;

void CanvasPass::DrawScreen() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Engine::FindObjectsByType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            canvases.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: half-opaque over opaque gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // scissor_ mirrors the box GL holds. Both are reset together each time, because SetClip skips
    // the GL call when its box equals this copy.
    scissor_[0] = scissor_[1] = 0;
    scissor_[2] = Screen::width();
    scissor_[3] = Screen::height();
    glScissor(0, 0, scissor_[2], scissor_[3]);
    program_.Use();
    glUniform2f(screenSizeAt_, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    glUniform1i(imageAt_, 0);
    glActiveTexture(GL_TEXTURE0);
    for (Canvas* canvas : canvases)
        DrawSubtree(canvas->transform());
    // No later state change pushes out the last batch, so it is sent here, while the scissor test
    // is still on.
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void CanvasPass::DrawSubtree(Transform& transform) {
    GameObject& object = transform.gameObject();
    // DrawGraphics uses the RectTransform without a null check and relies on this test. An object
    // without one also ends the branch, so nothing beneath it is drawn.
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>())
        return;
    DrawGraphics(object);
    for (Transform* child : transform.Children(false))
        DrawSubtree(*child);
}

void CanvasPass::DrawGraphics(GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // Skips only this object's graphics; DrawSubtree still goes on to its children.
    if (!rt->IsLaidOut())
        return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled())
            continue;
        const Color color = graphic->DrawnColor();
        if (color.a <= 0)
            continue;
        const float scale = rt->scaleFactor();
        const Rect clip = rt->ClipRect();
        // The clip is kept in canvas units, while the scissor box is in pixels.
        SetClip(Rect(clip.x * scale, clip.y * scale, clip.width * scale, clip.height * scale));
        Rect rect = rt->ScreenRect();
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const Texture* sprite = image->sprite.Get();
            const unsigned texture = resources_.TextureFor(sprite);
            // The sprite is dereferenced on the strength of a non-zero texture, so TextureFor must
            // return 0 for a null sprite.
            if (texture && image->preserveAspect && sprite->height > 0 && rect.height > 0) {
                const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
                // Fits the sprite inside the rectangle and centres it. A square sprite in a 200 by
                // 100 rectangle has aspect 1 against 2, so it is drawn 100 wide and moved right by
                // 50.
                if (rect.width / rect.height > aspect) {
                    const float w = rect.height * aspect;
                    rect = Rect(rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height);
                } else {
                    const float h = rect.width / aspect;
                    rect = Rect(rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h);
                }
            }
            // Width and right texture edge shrink by the same fraction, so the picture is cropped
            // from the right, not squeezed: at 0.25 a 200 pixel image shows its left quarter in 50
            // pixels.
            const float fill = image->fillAmount();
            rect.width *= fill;
            QueueQuad(rect, 0, 0, fill, 1, color, texture ? texture : resources_.WhiteTexture(),
                      GlResources::kColorMode);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            const unsigned texture = resources_.TextureFor(raw->texture.Get());
            const Rect uv = raw->uvRect;
            if (texture)
                QueueQuad(rect, uv.x, uv.y, uv.xMax(), uv.yMax(), color, texture, GlResources::kColorMode);
            else
                QueueQuad(rect, 0, 0, 1, 1, color, resources_.WhiteTexture(), GlResources::kColorMode);
        } else if (const auto* text = dynamic_cast<const UiText*>(graphic)) {
            DrawText(*text, rect, color);
        }
    }
}

void CanvasPass::DrawText(const UiText& text, const Rect& rect, const Color& color) {
    if (!resources_.GlyphTexture() || text.text.empty())
        return;
    const GlyphAtlas& atlas = resources_.Atlas();
    const RectTransform* rt = text.gameObject().GetComponent<RectTransform>();
    const FontMetrics& metrics = FontMetrics::Default();
    // Canvas units to pixels, the objects' scale included.
    const float toPixels = rt->scaleFactor() * rt->canvasScale().y;
    const float size = static_cast<float>(text.fontSize);
    const std::vector<std::string> lines = text.Lines();
    // Also protects the block height below, where the unsigned size() - 1 would wrap for no lines.
    if (lines.empty())
        return;
    const float lineHeight = metrics.LineHeight(size) * toPixels;
    const float step = lineHeight * text.lineSpacing;
    const float blockHeight = lineHeight + step * static_cast<float>(lines.size() - 1);
    // Screen y grows upward, so the block hangs down from its top edge. With 100 pixels of
    // rectangle, 40 of text and a fraction of 0.5, it starts 30 below the upper edge; 0 puts it at
    // the top and 1 at the bottom.
    const float top = rect.yMax() - (rect.height - blockHeight) * AnchorFraction(text.alignment, 1);
    const float ascent = metrics.Ascent(size) * toPixels;
    // Glyph quads are measured at the atlas's bake size; text shown at half that size gets a scale
    // of 0.5.
    const float glyphScale = size * toPixels / GlyphAtlas::kBakeSize;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float lineTop = top - step * static_cast<float>(i);
        // The half pixel of tolerance keeps a last line that fits except for rounding.
        if (text.verticalOverflow == UiText::VerticalWrapMode::Truncate &&
            lineTop - lineHeight < rect.y - 0.5f)
            break;
        const std::string& line = lines[i];
        const float width = metrics.MeasureWidth(line, size) * toPixels;
        // Each line is aligned by its own width, so centred lines of different lengths start at
        // different places.
        float pen = rect.x + (rect.width - width) * AnchorFraction(text.alignment, 0);
        const float baseline = lineTop - ascent;
        char32_t previous = 0;
        for (size_t at = 0; at < line.size();) {
            const char32_t c = Utf8::Next(line, at);
            if (previous)
                pen += atlas.Kerning(previous, c) * glyphScale;
            const GlyphAtlas::Quad q = atlas.GlyphQuad(c);
            // A glyph without width queues no quad but still advances the pen below.
            if (q.x1 > q.x0) {
                // Glyph y runs downward from the baseline, so y1 is the lower edge: y0 = -10 and
                // y1 = 2 at scale 1 on baseline 100 cover 98 to 110. For the same reason v1 is
                // passed before v0 below.
                const Rect glyph(pen + q.x0 * glyphScale, baseline - q.y1 * glyphScale,
                                 (q.x1 - q.x0) * glyphScale, (q.y1 - q.y0) * glyphScale);
                QueueQuad(glyph, q.u0, q.v1, q.u1, q.v0, color, resources_.GlyphTexture(),
                          GlResources::kGlyphMode);
            }
            pen += q.advance * glyphScale;
            previous = c;
        }
    }
}

void CanvasPass::QueueQuad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                           unsigned texture, int mode) {
    // Flush draws with the stored texture and mode, so it must run before they are overwritten.
    if (texture != batchTexture_ || mode != batchMode_) {
        Flush();
        batchTexture_ = texture;
        batchMode_ = mode;
    }
    const float x0 = rect.x, y0 = rect.y, x1 = rect.xMax(), y1 = rect.yMax();
    const UiVertex a{x0, y0, u0, v0, color.r, color.g, color.b, color.a};
    const UiVertex b{x1, y0, u1, v0, color.r, color.g, color.b, color.a};
    const UiVertex c{x1, y1, u1, v1, color.r, color.g, color.b, color.a};
    const UiVertex d{x0, y1, u0, v1, color.r, color.g, color.b, color.a};
    // Two triangles sharing the diagonal from a to c, written as six vertices because no index
    // buffer is used.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void CanvasPass::SetClip(const Rect& clip) {
    // Bounds the values before the cast, since converting a float outside int's range is
    // undefined.
    const float limit = 1e7f;
    const int x0 = static_cast<int>(std::floor(std::clamp(clip.x, 0.0f, limit)));
    const int y0 = static_cast<int>(std::floor(std::clamp(clip.y, 0.0f, limit)));
    // Edges round outward to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21.
    const int x1 =
        static_cast<int>(std::ceil(std::clamp(clip.xMax(), 0.0f, static_cast<float>(Screen::width()))));
    const int y1 =
        static_cast<int>(std::ceil(std::clamp(clip.yMax(), 0.0f, static_cast<float>(Screen::height()))));
    // A clip lying wholly beyond the right or upper screen edge ends before it starts; the maximum
    // turns that into an empty box, as glScissor rejects negative sizes.
    const int box[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (std::equal(box, box + 4, scissor_))
        return;
    // The waiting quads were queued under the old box, so they are drawn before it is replaced.
    Flush();
    std::copy(box, box + 4, scissor_);
    glScissor(box[0], box[1], box[2], box[3]);
}

void CanvasPass::Flush() {
    if (vertices_.empty())
        return;
    // The upload passes vertices as a plain run of floats, eight to each, so padding or a new
    // field in UiVertex would misalign them.
    static_assert(sizeof(UiVertex) == 8 * sizeof(float));
    buffer_.Upload(&vertices_.front().x, vertices_.size() * 8, true);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glUniform1i(modeAt_, batchMode_);
    buffer_.DrawTriangles(static_cast<int>(vertices_.size()));
    // Texture and mode stay set, so matching quads queued next start a new batch without another
    // flush.
    vertices_.clear();
}

} // namespace engine
