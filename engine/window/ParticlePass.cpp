/*
 * Draws particles as camera-facing squares textured with a soft dot that the constructor computes.
 * For each camera the squares of all active systems are gathered in one batch and drawn by a
 * single flush with additive blending.
 */
#include "engine/window/ParticlePass.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/window/GlResources.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

ParticlePass::ParticlePass() {
    // White, opaque in the middle and fading to nothing at the edge of the circle.
    std::vector<uint8_t> dot(kDotSize * kDotSize * 4);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Pixel centres mapped to -1..1 across the texture: of 32 pixels, the first lies at
            // -0.96875 and the last at 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2 - 1;
            const float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* px = &dot[static_cast<size_t>(y * kDotSize + x) * 4];
            px[0] = px[1] = px[2] = 255;
            // Squaring softens the rim: halfway out, fall is 0.5 and alpha 64 rather than 128.
            px[3] = static_cast<uint8_t>(std::lround(255 * fall * fall));
        }
    glGenTextures(1, &dotTexture_);
    glBindTexture(GL_TEXTURE_2D, dotTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kDotSize, kDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
    // The default minifying filter expects mipmaps, and only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
}

ParticlePass::~ParticlePass() {
    glDeleteTextures(1, &dotTexture_);
}

void ParticlePass::DrawCamera(const CameraView& view) {
    const Transform& eye = view.camera.transform();
    const Vector3 right = eye.right(), up = eye.up();
    for (ParticleSystem* system : Engine::FindObjectsByType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled())
            continue;
        for (const ParticleSystem::Particle& p : system->particles()) {
            const Vector3 sx = right * (0.5f * p.size), sy = up * (0.5f * p.size);
            Color c = p.color;
            // Fades linearly with age: at 1 of 4 seconds, three quarters of the alpha is left.
            c.a *= 1 - p.age / p.lifetime;
            const Vector3 a = p.position - sx - sy, b = p.position + sx - sy, d = p.position - sx + sy,
                          e = p.position + sx + sy;
            // Two triangles, a-b-e and a-e-d, share the diagonal from a to e.
            batch_.Push(a, 0, 0, c), batch_.Push(b, 1, 0, c), batch_.Push(e, 1, 1, c);
            batch_.Push(a, 0, 0, c), batch_.Push(e, 1, 1, c), batch_.Push(d, 0, 1, c);
        }
    }
    if (batch_.IsEmpty())
        return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    batch_.Flush(view.viewProjection, dotTexture_, GlResources::kColorMode);
    // Restores ordinary blending, so that later drawing does not add up too.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace engine
