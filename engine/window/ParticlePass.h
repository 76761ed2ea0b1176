#pragma once
// The live particles of every active particle system, for each camera after the world-space batch:
// soft dots turned to face the camera that glow (added to what lies behind them) and fade out over
// their life; they test the depth of the meshes but write none, so their order does not matter.

#include "engine/window/RenderPass.h"
#include "engine/window/WorldBatch.h"

namespace engine {

class ParticlePass : public RenderPass {
public:
    ParticlePass();
    ~ParticlePass() override;

    void DrawCamera(const CameraView& view) override;

private:
    /// Width and height of the soft dot texture.
    static constexpr int kDotSize = 32;

    WorldBatch batch_;
    unsigned dotTexture_ = 0;
};

} // namespace engine
