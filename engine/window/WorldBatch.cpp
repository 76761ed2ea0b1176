/*
 * Corners gather in one CPU-side float array, and Flush uploads the whole array and draws it in a
 * single call. Flush sets culling, depth writes, the program and texture unit 0 itself, while the
 * depth test and blending must be set by the caller beforehand.
 */
#include "engine/window/WorldBatch.h"

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/window/ShaderSources.h"

#include <epoxy/gl.h>

namespace engine {

WorldBatch::WorldBatch()
    : program_("world-space batch", ShaderSources::kWorldVertex, ShaderSources::kTextured),
      viewProjectionAt_(program_.Uniform("viewProjection")), imageAt_(program_.Uniform("image")),
      modeAt_(program_.Uniform("mode")) {}

WorldBatch::~WorldBatch() = default;

void WorldBatch::Push(const Vector3& p, float u, float v, const Color& c) {
    vertices_.insert(vertices_.end(), {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
}

void WorldBatch::Flush(const Matrix4x4& viewProjection, unsigned texture, int mode) {
    if (vertices_.empty())
        return;
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    program_.Use();
    glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, viewProjection.m);
    // The sampler takes the number of a texture unit, not a texture name: 0 matches GL_TEXTURE0
    // below.
    glUniform1i(imageAt_, 0);
    glUniform1i(modeAt_, mode);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    buffer_.Upload(vertices_.data(), vertices_.size(), true);
    // The count is in corners, not floats: a quad of six corners holds 54 floats, and 54 / 9 = 6.
    buffer_.DrawTriangles(static_cast<int>(vertices_.size() / kFloats));
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    vertices_.clear();
}

} // namespace engine
