#pragma once
// A batch of unlit world-space triangles (sprites, lines, 3D text, particles): corners pushed one by
// one with their texture coordinates and colour, then drawn at once with one texture, seen from both
// sides, testing depth but writing none, blended as the caller set. Its own program (WorldVertex.glsl
// with Textured.glsl), vertex array and buffer. Needs the window's OpenGL context current for its
// whole life.

#include "engine/window/GlShaderProgram.h"
#include "engine/window/GlVertexBuffer.h"

#include <vector>

namespace engine {

struct Color;
struct Matrix4x4;
struct Vector3;

class WorldBatch {
public:
    WorldBatch();
    ~WorldBatch();
    WorldBatch(const WorldBatch&) = delete;
    WorldBatch& operator=(const WorldBatch&) = delete;

    /// Adds one corner; every three make a triangle.
    void Push(const Vector3& position, float u, float v, const Color& color);
    bool IsEmpty() const { return vertices_.empty(); }
    /// Draws the corners pushed since the last Flush with `texture` in `mode` (a GlResources mode),
    /// then empties the batch; nothing when it is empty. Leaves culling on and depth writes on.
    void Flush(const Matrix4x4& viewProjection, unsigned texture, int mode);

private:
    /// Floats per corner: position, texture coordinates, colour.
    static constexpr int kFloats = 9;

    GlShaderProgram program_;
    int viewProjectionAt_ = -1;
    int imageAt_ = -1;
    int modeAt_ = -1;
    /// Position, texture coordinate and colour of each vertex (kFloats in all).
    GlVertexBuffer buffer_{3, 2, 4};
    std::vector<float> vertices_;
};

} // namespace engine
