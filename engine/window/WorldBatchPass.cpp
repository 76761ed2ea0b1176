/*
 * Turns line renderers, text labels and sprites into world-space triangles on the CPU and draws
 * them through one shared batch. DrawCamera sets the depth test and blending that the batch relies
 * on, then runs the three kinds in turn. Each kind skips what is disabled or out of the camera's
 * view, pushes corners, and flushes before the next kind starts, so the batch is empty between
 * them. Lines and text each go out in one draw, sprites in one draw apiece.
 */
#include "engine/window/WorldBatchPass.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"
#include "engine/window/GlResources.h"
#include "engine/window/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

WorldBatchPass::WorldBatchPass(GlResources& resources) : resources_(resources) {}

void WorldBatchPass::DrawCamera(const CameraView& view) {
    // The batch's Flush leaves these states alone, so they must be in place before the first draw.
    // GL_LEQUAL lets a triangle pass at exactly the depth already stored.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawLines(view);
    DrawTextMeshes(view);
    DrawSprites(view);
}

void WorldBatchPass::DrawLines(const CameraView& view) {
    const Vector3 eye = view.camera.transform().position();
    for (LineRenderer* r : Engine::FindObjectsByType<LineRenderer>()) {
        if (!r->isActiveAndEnabled() || r->positionCount() < 2 || !view.camera.IsInView(r->bounds()))
            continue;
        const std::vector<Vector3> points = r->WorldPositions();
        // The full length is needed before the first segment is built, because width and colour
        // run by distance along the line, not by point number.
        float total = 0;
        for (size_t i = 1; i < points.size(); ++i)
            total += (points[i] - points[i - 1]).Magnitude();
        float along = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            const Vector3 a = points[i - 1], b = points[i];
            const float length = (b - a).Magnitude();
            // Perpendicular both to the segment and to the direction of the eye, so the band shows
            // its full width to the camera.
            const Vector3 side = Vector3::Cross(b - a, eye - a).Normalized();
            // Segments of length 1 and 3 give a total of 4: the first runs from 0 to 0.25, the
            // second from 0.25 to 1. When all points coincide the total is 0, and fixed values
            // avoid the division.
            const float t0 = total > 0 ? along / total : 0;
            const float t1 = total > 0 ? (along + length) / total : 1;
            along += length;
            // Half the width goes to each side of the line. Neighbouring segments share t at their
            // common point, so width and colour carry on without a jump.
            const Vector3 sa = side * (0.5f * Mathf::Lerp(r->startWidth, r->endWidth, t0));
            const Vector3 sb = side * (0.5f * Mathf::Lerp(r->startWidth, r->endWidth, t1));
            const Color ca = Color::Lerp(r->startColor, r->endColor, t0);
            const Color cb = Color::Lerp(r->startColor, r->endColor, t1);
            batch_.Push(a - sa, 0, 0, ca), batch_.Push(a + sa, 0, 0, ca), batch_.Push(b + sb, 0, 0, cb);
            batch_.Push(a - sa, 0, 0, ca), batch_.Push(b + sb, 0, 0, cb), batch_.Push(b - sb, 0, 0, cb);
        }
    }
    // All lines use the same texture and mode, so one draw covers every renderer.
    batch_.Flush(view.viewProjection, resources_.WhiteTexture(), GlResources::kColorMode);
}

void WorldBatchPass::DrawTextMeshes(const CameraView& view) {
    // Laid out like interface text at the glyph atlas's size, then scaled so one line is the label's
    // line height, in the object's xy plane with its anchor at the origin.
    if (!resources_.GlyphTexture())
        return;
    const GlyphAtlas& atlas = resources_.Atlas();
    const FontMetrics& metrics = FontMetrics::Default();
    const float size = GlyphAtlas::kBakeSize;
    for (TextMesh* t : Engine::FindObjectsByType<TextMesh>()) {
        if (!t->isActiveAndEnabled() || t->text.empty() || !view.camera.IsInView(t->bounds()))
            continue;
        std::vector<std::string> lines;
        for (size_t from = 0;;) {
            const size_t end = t->text.find('\n', from);
            lines.push_back(t->text.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos)
                break;
            from = end + 1;
        }
        // World units per atlas pixel. A label line height of 0.5 over a font line height of 50
        // pixels gives 0.01. The layout below stays in pixels until corner() applies this.
        const float perPixel = t->LineHeight() / metrics.LineHeight(size);
        float blockWidth = 0;
        for (const std::string& line : lines)
            blockWidth = std::max(blockWidth, metrics.MeasureWidth(line, size));
        const float blockHeight = metrics.LineHeight(size) * static_cast<float>(lines.size());
        // The origin is the anchor. A horizontal fraction of 0 starts the block there, 0.5 centres
        // it and 1 ends it there. Vertically, 0 puts the block's top at the origin and 1 its
        // bottom.
        const float left = -blockWidth * AnchorFraction(t->anchor, 0);
        const float top = blockHeight * AnchorFraction(t->anchor, 1);
        const Matrix4x4 toWorld = t->transform().localToWorldMatrix();
        auto corner = [&](float x, float y) {
            return toWorld.MultiplyPoint(Vector3(x * perPixel, y * perPixel, 0));
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            // A line shorter than the block is shifted by the same fraction of the spare width.
            // With a block of 100, a line of 60 and a fraction of 0.5, left is -50 and the pen
            // starts at -50 + 20 = -30.
            float pen = left + (blockWidth - metrics.MeasureWidth(line, size)) * AnchorFraction(t->anchor, 0);
            // Local y grows upwards, so each further line lies one line height lower, and the
            // baseline sits an ascent below the top of its line.
            const float baseline =
                top - metrics.LineHeight(size) * static_cast<float>(i) - metrics.Ascent(size);
            char32_t previous = 0;
            for (size_t at = 0; at < line.size();) {
                // Next moves `at` past the character it decodes, which is why the loop has no step
                // of its own.
                const char32_t c = Utf8::Next(line, at);
                // Kerning belongs to a pair of characters, so the first one on a line has none.
                if (previous)
                    pen += atlas.Kerning(previous, c);
                const GlyphAtlas::Quad q = atlas.GlyphQuad(c);
                // A glyph without width pushes no corners but still moves the pen by its advance.
                if (q.x1 > q.x0) {
                    // Glyph quads measure y downwards from the baseline, so both edges are negated
                    // and swapped. With a baseline of 0, q.y0 = -20 and q.y1 = 5 become a top at
                    // 20 and a bottom at -5. The bottom edge therefore takes v1 and the top edge
                    // v0.
                    const float x0 = pen + q.x0, x1 = pen + q.x1, y0 = baseline - q.y1, y1 = baseline - q.y0;
                    batch_.Push(corner(x0, y0), q.u0, q.v1, t->color);
                    batch_.Push(corner(x0, y1), q.u0, q.v0, t->color);
                    batch_.Push(corner(x1, y1), q.u1, q.v0, t->color);
                    batch_.Push(corner(x0, y0), q.u0, q.v1, t->color);
                    batch_.Push(corner(x1, y1), q.u1, q.v0, t->color);
                    batch_.Push(corner(x1, y0), q.u1, q.v1, t->color);
                }
                pen += q.advance;
                previous = c;
            }
        }
    }
    batch_.Flush(view.viewProjection, resources_.GlyphTexture(), GlResources::kGlyphMode);
}

void WorldBatchPass::DrawSprites(const CameraView& view) {
    std::vector<std::pair<float, SpriteRenderer*>> sprites;
    const Vector3 eye = view.camera.transform().position();
    // The squared distance sorts the same way as the distance and saves a square root.
    for (SpriteRenderer* r : Engine::FindObjectsByType<SpriteRenderer>())
        if (r->isActiveAndEnabled() && view.camera.IsInView(r->bounds()))
            sprites.emplace_back((r->transform().position() - eye).SqrMagnitude(), r);
    if (sprites.empty())
        return;
    // Sprites at equal distance keep the order in which they were found.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // One quad each, in the xy plane facing -z, its image's bottom row at v = 0.
    for (const auto& [distance, r] : sprites) {
        const unsigned texture = resources_.TextureFor(r->sprite.Get());
        const Matrix4x4 toWorld = r->transform().localToWorldMatrix();
        // Corners are given as fractions of the sprite's size about its centre: with a size of 2
        // by 1, (0.5, -0.5) becomes (1, -0.5) before the object's transform.
        auto corner = [&](float x, float y) {
            return toWorld.MultiplyPoint(Vector3(x * r->size.x, y * r->size.y, 0));
        };
        const Vector3 a = corner(-0.5f, -0.5f), b = corner(0.5f, -0.5f), c = corner(0.5f, 0.5f),
                      d = corner(-0.5f, 0.5f);
        batch_.Push(a, 0, 0, r->color), batch_.Push(b, 1, 0, r->color), batch_.Push(c, 1, 1, r->color);
        batch_.Push(a, 0, 0, r->color), batch_.Push(c, 1, 1, r->color), batch_.Push(d, 0, 1, r->color);
        // Flushed inside the loop because the texture can differ from sprite to sprite, and
        // because the draws must keep the sorted order. A sprite without a texture is drawn with
        // the white one.
        batch_.Flush(view.viewProjection, texture ? texture : resources_.WhiteTexture(),
                     GlResources::kColorMode);
    }
}

} // namespace engine
