/*
 * Records the attribute layout once in a vertex array, after which Upload only swaps the data and
 * DrawTriangles only binds the array and draws.
 */
#include "engine/window/GlVertexBuffer.h"

#include <epoxy/gl.h>

namespace engine {

GlVertexBuffer::GlVertexBuffer(std::initializer_list<int> floatsPerAttribute) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    int floats = 0;
    for (int n : floatsPerAttribute)
        floats += n;
    // Counts {2, 2, 4} make 8 floats, a stride of 32 bytes and offsets 0, 8 and 16.
    const GLsizei stride = static_cast<GLsizei>(floats * sizeof(float));
    GLuint index = 0;
    size_t offset = 0;
    for (int n : floatsPerAttribute) {
        glEnableVertexAttribArray(index);
        // This stores the currently bound array buffer in the vertex array, so vbo_ must be bound
        // before the loop.
        glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        ++index;
        offset += static_cast<size_t>(n) * sizeof(float);
    }
    glBindVertexArray(0);
}

GlVertexBuffer::~GlVertexBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlVertexBuffer::Upload(const float* data, size_t count, bool streaming) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The storage is replaced but the buffer's name stays, so the recorded layout remains valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(float)), data,
                 streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void GlVertexBuffer::DrawTriangles(int vertices) const {
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    glBindVertexArray(0);
}

} // namespace engine
