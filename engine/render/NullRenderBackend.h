#pragma once
// The backend of headless runs: it draws nothing, but works out each frame what a real backend would
// draw, so that tests can check it. A renderer is drawn when it is enabled on an object active in the
// hierarchy and its world bounds are in the main camera's view volume (between its near and far
// planes); without a main camera nothing is drawn.
// Install it with InstallNullRenderer (RenderModule.h).

#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    /// Counts the frame, collects what would be drawn and simulates the particle systems by the frame's
    /// scaled time.
    void DrawFrame() override;

    /// Frames drawn so far.
    int FrameCount() const { return frameCount_; }
    /// Renderers the last frame would have drawn, in look-up order (entries may read as null when their
    /// renderer was destroyed since).
    const std::vector<Ref<Renderer>>& Drawn() const { return drawn_; }
    /// Number of renderers the last frame would have drawn.
    int DrawnCount() const { return static_cast<int>(drawn_.size()); }
    /// Sum of DrawnCount over every frame so far.
    long long TotalDrawn() const { return totalDrawn_; }
    /// True when the last frame would have drawn `renderer`.
    bool WasDrawn(const Renderer* renderer) const;

private:
    int frameCount_ = 0;
    long long totalDrawn_ = 0;
    std::vector<Ref<Renderer>> drawn_;
};

} // namespace engine
