#pragma once
// The unlit world-space things each camera sees, after its meshes, testing their depth but writing
// none, in this order: line renderers as bands of their width turned to face the camera (width and
// colour running from the first point to the last), 3D text labels (the interface font in the
// object's xy plane, one line the label's line height), and sprite renderers (a quad in the object's
// xy plane facing -z, farthest first, so that their edges blend over what lies behind).

#include "engine/window/RenderPass.h"
#include "engine/window/WorldBatch.h"

namespace engine {

class GlResources;

class WorldBatchPass : public RenderPass {
public:
    explicit WorldBatchPass(GlResources& resources);

    void DrawCamera(const CameraView& view) override;

private:
    void DrawLines(const CameraView& view);
    void DrawTextMeshes(const CameraView& view);
    void DrawSprites(const CameraView& view);

    GlResources& resources_;
    WorldBatch batch_;
};

} // namespace engine
