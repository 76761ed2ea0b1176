#pragma once
// The sky box (RenderSettings::skybox), behind the scene of the frame's first camera: drawn at the far
// plane without depth before any mesh. A panorama from the material's main texture when it has one
// (longitude across, latitude up, tinted by the horizon colour), else a blend from "_HorizonColor" (the
// main colour when not set) up to "_SkyColor" and down to "_GroundColor" (each the horizon colour when
// not set), curved by "_Exponent" (1). With a sky box the frame is cleared to its horizon colour, so
// that a frame without a camera shows it too.

#include "engine/window/GlShaderProgram.h"
#include "engine/window/RenderPass.h"

#include <string_view>

namespace engine {

class GlResources;
class Material;
struct Color;

class SkyPass : public RenderPass {
public:
    /// The sky box material's parameters.
    static constexpr std::string_view kHorizonColor = "_HorizonColor";
    static constexpr std::string_view kSkyColor = "_SkyColor";
    static constexpr std::string_view kGroundColor = "_GroundColor";
    static constexpr std::string_view kExponent = "_Exponent";

    explicit SkyPass(GlResources& resources);
    ~SkyPass() override;

    void BeginFrame() override;
    void DrawCamera(const CameraView& view) override;

    /// The colour where the sky box meets the horizon.
    static Color Horizon(const Material& sky);

private:
    GlResources& resources_;
    GlShaderProgram program_;
    int inverseViewProjectionAt_ = -1;
    int skyColorAt_ = -1;
    int horizonColorAt_ = -1;
    int groundColorAt_ = -1;
    int exponentAt_ = -1;
    int panoramaAt_ = -1;
    int modeAt_ = -1;
    /// The triangle has no vertex buffer, but OpenGL's core profile draws only with a vertex array.
    unsigned vao_ = 0;
};

} // namespace engine
