#pragma once
// The AR camera's background: the simulated device's camera image, behind everything a camera with an
// ARCameraBackground shows. Per such camera:
//   - while its background is enabled (active and enabled) and an AR session is running
//     (ARSession::Running) on a device with a world: the screen is cleared to the world's sky colour
//     and the world's primitives are drawn in its "passthrough" colours, shaded by a fixed sun and
//     hazed into the sky with distance (Build); the depth they leave is then cleared, so that all of
//     the camera's own content is in front of the image;
//   - otherwise (mode None turns the AR camera's components off): the screen is cleared to the sky
//     colour (the world's, or the default one without a world).
// Cameras without the component are left alone. The image is only drawn: it is no object, so no
// physics query ever meets it. Runs after SkyPass and before the meshes.

#include "engine/window/GlShaderProgram.h"
#include "engine/window/GlVertexBuffer.h"
#include "engine/window/RenderPass.h"

#include <cstdint>
#include <vector>

namespace engine {

class ARWorld;

class PassthroughPass : public RenderPass {
public:
    /// Floats per corner of Build: position x, y, z, then colour r, g, b.
    static constexpr int kFloatsPerVertex = 6;
    /// Distances from the camera, metres, where the haze starts and where it is thickest.
    static constexpr float kHazeStart = 12;
    static constexpr float kHazeEnd = 70;

    PassthroughPass();
    ~PassthroughPass() override;

    void DrawCamera(const CameraView& view) override;

    /// The triangle list of `world`'s image (every three corners one triangle), in world space: the
    /// floor-level surfaces in metre tiles with their holes cut out and the ground beyond them out to
    /// the haze, each raised surface as a table top on four legs, each water sunk below its banks with
    /// a ring of reeds round it, a stone post at each anchor, and a line of trees far off.
    static std::vector<float> Build(const ARWorld& world);

private:
    GlShaderProgram program_;
    int viewProjectionAt_ = -1;
    int eyeAt_ = -1;
    int skyAt_ = -1;
    int hazeStartAt_ = -1;
    int hazeEndAt_ = -1;
    /// Position and colour of each vertex.
    GlVertexBuffer buffer_{3, 3};
    int vertexCount_ = 0;
    /// The world uploaded (GlResources::KeyOf); 0 for none.
    uint64_t uploaded_ = 0;
};

} // namespace engine
