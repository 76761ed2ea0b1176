#pragma once
// The backend of the desktop window: draws each frame with OpenGL 3.3 core into the current context,
// over the game's screen (Screen width and height, from the lower-left corner of the window's
// drawable; the window keeps Screen at the size of its game area). The frame is cleared to the
// ambient light colour, then drawn by these passes, in this order (see RenderPass for how a pass is
// run):
//   1. SkyPass: the sky box, behind the first camera's scene;
//   2. PassthroughPass: an AR camera's image of the simulated world, behind all that camera shows;
//   3. MeshPass: each camera's mesh renderers, lit;
//   4. WorldBatchPass: each camera's line renderers, 3D text labels and sprite renderers, unlit;
//   5. ParticlePass: each camera's particles, glowing;
//   6. CanvasPass: the root canvases, over the scene;
//   7. OverlayPass: the overlay, when one is set (the device simulator panel), over everything.
// Needs a current OpenGL 3.3 core context for its whole life (from construction to destruction).

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlResources;
class OverlayPass;
class RenderPass;

class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    void DrawFrame() override;

    /// Frames drawn so far.
    int FrameCount() const { return frameCount_; }
    /// The pixels of the game's screen in the frame drawn last (before it is presented): RGBA rows
    /// from the bottom, `width` x `height` of the screen.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    /// The lower-left `width` x `height` pixels of the drawable in the frame drawn last (the whole
    /// window, the overlay beside the game included, when given the window's drawable size).
    static std::vector<uint8_t> ReadDrawable(int width, int height);
    /// Draws the current state again and writes the game's screen as a PNG image to `path`; false
    /// when it cannot be written.
    bool WritePng(const std::string& path);
    /// The same for the lower-left `width` x `height` pixels of the drawable (the whole window, the
    /// overlay beside the game included, when given the window's drawable size).
    bool WritePng(const std::string& path, int width, int height);
    /// Draws over each frame once the canvases are drawn (screenshots included); empty: nothing.
    void SetOverlay(std::function<void()> overlay);

private:
    /// Draws the frame, without advancing anything.
    void Render();

    std::unique_ptr<GlResources> resources_;
    /// In drawing order; they go before the resources they share.
    std::vector<std::unique_ptr<RenderPass>> passes_;
    OverlayPass* overlay_ = nullptr;
    int frameCount_ = 0;
};

} // namespace engine
