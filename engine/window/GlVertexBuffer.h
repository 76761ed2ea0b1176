#pragma once
// A vertex array with one buffer of interleaved float attributes, for a pass that fills it with
// triangles and draws them. Attribute i has the i-th count of floats, in the order given; the buffer
// holds whole vertices one after the other. Needs the window's OpenGL context current for its whole
// life.

#include <cstddef>
#include <initializer_list>

namespace engine {

class GlVertexBuffer {
public:
    /// A vertex of the counts' sum of floats, attribute i taking `floatsPerAttribute[i]` of them.
    explicit GlVertexBuffer(std::initializer_list<int> floatsPerAttribute);
    ~GlVertexBuffer();
    GlVertexBuffer(const GlVertexBuffer&) = delete;
    GlVertexBuffer& operator=(const GlVertexBuffer&) = delete;

    /// Replaces the buffer's contents by `count` floats (whole vertices); `streaming` for data
    /// written every frame, else kept until the next Upload.
    void Upload(const float* data, size_t count, bool streaming);
    /// Draws the first `vertices` vertices of the buffer as triangles.
    void DrawTriangles(int vertices) const;

private:
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
};

} // namespace engine
