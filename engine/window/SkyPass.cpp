/*
 * Paints the sky behind the first camera's view with one screen-covering draw, using colours and
 * an optional panorama read afresh from the sky box material. BeginFrame clears to the horizon
 * colour; DrawCamera then hands the shader the inverse view-projection matrix and the material's
 * values. With no sky box set, neither touches OpenGL. The context must be current for the
 * object's whole life, since the constructor and destructor call OpenGL too.
 */
#include "engine/window/SkyPass.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/GlResources.h"
#include "engine/window/ShaderSources.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

SkyPass::SkyPass(GlResources& resources)
    : resources_(resources), program_("sky box", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment),
      inverseViewProjectionAt_(program_.Uniform("inverseViewProjection")),
      skyColorAt_(program_.Uniform("skyColor")), horizonColorAt_(program_.Uniform("horizonColor")),
      groundColorAt_(program_.Uniform("groundColor")), exponentAt_(program_.Uniform("exponent")),
      panoramaAt_(program_.Uniform("panorama")), modeAt_(program_.Uniform("mode")) {
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

Color SkyPass::Horizon(const Material& sky) {
    return sky.HasProperty(kHorizonColor) ? sky.GetColor(kHorizonColor) : sky.color();
}

void SkyPass::BeginFrame() {
    const Material* sky = RenderSettings::skybox();
    if (!sky)
        return;
    const Color clear = Horizon(*sky);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SkyPass::DrawCamera(const CameraView& view) {
    const Material* sky = RenderSettings::skybox();
    if (!view.first || !sky)
        return;
    // A handle of 0 selects the colour blend further down, so a material with no usable main
    // texture still draws.
    const unsigned panorama = resources_.TextureFor(sky->mainTexture());
    const Color horizon = Horizon(*sky);
    const Color top = sky->HasProperty(kSkyColor) ? sky->GetColor(kSkyColor) : horizon;
    const Color bottom = sky->HasProperty(kGroundColor) ? sky->GetColor(kGroundColor) : horizon;
    // The floor keeps the curve's exponent above zero: a material value of 0 or -2 becomes 0.01,
    // and a missing one means 1.
    const float exponent = sky->HasProperty(kExponent) ? std::max(0.01f, sky->GetFloat(kExponent)) : 1.0f;
    const Matrix4x4 inverse = view.viewProjection.Inverse();
    // These switches are not restored afterwards, so a pass that draws later must set the depth,
    // culling and blending state it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
    glUniformMatrix4fv(inverseViewProjectionAt_, 1, GL_FALSE, inverse.m);
    glUniform4f(skyColorAt_, top.r, top.g, top.b, top.a);
    glUniform4f(horizonColorAt_, horizon.r, horizon.g, horizon.b, horizon.a);
    glUniform4f(groundColorAt_, bottom.r, bottom.g, bottom.b, bottom.a);
    glUniform1f(exponentAt_, exponent);
    glUniform1i(panoramaAt_, 0);
    glUniform1i(modeAt_, panorama ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, panorama ? panorama : resources_.WhiteTexture());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace engine
