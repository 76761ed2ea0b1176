/*
 * Renders by running one ordered list of passes through three stages: all begin the frame, all
 * draw once per active camera, then all draw onto the finished screen. DrawFrame counts a frame
 * before rendering, while WritePng renders the current state again without counting it. Pixels are
 * read from the back buffer, so reading must happen while the drawn image is still there, before
 * the buffers are swapped.
 */
#include "engine/window/GlRenderBackend.h"

#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/CanvasPass.h"
#include "engine/window/GlResources.h"
#include "engine/window/MeshPass.h"
#include "engine/window/OverlayPass.h"
#include "engine/window/ParticlePass.h"
#include "engine/window/PassthroughPass.h"
#include "engine/window/RenderPass.h"
#include "engine/window/SkyPass.h"
#include "engine/window/WorldBatchPass.h"

#include <epoxy/gl.h>

// The PNG writer compiled here for screenshots; its functions stay internal to this file.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>

namespace engine {

GlRenderBackend::GlRenderBackend() : resources_(std::make_unique<GlResources>()) {
    passes_.push_back(std::make_unique<SkyPass>(*resources_));
    passes_.push_back(std::make_unique<PassthroughPass>());
    passes_.push_back(std::make_unique<MeshPass>(*resources_));
    passes_.push_back(std::make_unique<WorldBatchPass>(*resources_));
    passes_.push_back(std::make_unique<ParticlePass>());
    passes_.push_back(std::make_unique<CanvasPass>(*resources_));
    // The list owns the pass and overlay_ only borrows it, so the raw pointer is taken before the
    // move empties the local one.
    auto overlay = std::make_unique<OverlayPass>();
    overlay_ = overlay.get();
    passes_.push_back(std::move(overlay));
}

GlRenderBackend::~GlRenderBackend() {
    passes_.clear();
    resources_.reset();
}

void GlRenderBackend::SetOverlay(std::function<void()> overlay) {
    overlay_->SetOverlay(std::move(overlay));
}

void GlRenderBackend::DrawFrame() {
    ++frameCount_;
    Render();
}

void GlRenderBackend::Render() {
    glViewport(0, 0, Screen::width(), Screen::height());
    // The scissor test also limits glClear, so a clip left on by the previous frame would leave
    // the rest of the window uncleared.
    glDisable(GL_SCISSOR_TEST);
    const Color ambient = RenderSettings::ambientLight();
    glClearColor(ambient.r, ambient.g, ambient.b, 1);
    // glClear skips the depth buffer while depth writes are off, as a pass may have left them.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& pass : passes_)
        pass->BeginFrame();

    std::vector<Camera*> cameras;
    for (Camera* c : Engine::FindObjectsByType<Camera>())
        if (c->isActiveAndEnabled())
            cameras.push_back(c);
    // Cameras of equal depth keep the order in which they were found, and the lowest depth comes
    // first.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (size_t i = 0; i < cameras.size(); ++i) {
        glDepthMask(GL_TRUE);
        // Only depth is cleared between cameras, so a later camera draws over the earlier picture
        // however near that scene was.
        glClear(GL_DEPTH_BUFFER_BIT);
        // The matrix product takes a world point into camera space first, then projects it. The
        // last value is true for the lowest camera alone.
        const RenderPass::CameraView view{
            *cameras[i], cameras[i]->projectionMatrix() * cameras[i]->worldToCameraMatrix(), i == 0};
        for (const auto& pass : passes_)
            pass->DrawCamera(view);
    }
    // Flat screen drawing must not be culled by its winding or hidden behind the depth the last
    // camera left.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);

    for (const auto& pass : passes_)
        pass->DrawScreen();
}

std::vector<uint8_t> GlRenderBackend::ReadDrawable(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Rows are written without padding, so they fill exactly the width * height * 4 bytes
    // allocated above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<uint8_t> GlRenderBackend::ReadPixels(int& width, int& height) const {
    width = Screen::width();
    height = Screen::height();
    return ReadDrawable(width, height);
}

bool GlRenderBackend::WritePng(const std::string& path) {
    return WritePng(path, Screen::width(), Screen::height());
}

bool GlRenderBackend::WritePng(const std::string& path, int width, int height) {
    Render();
    std::vector<uint8_t> pixels = ReadDrawable(width, height);
    // PNG rows run from the top; the frame's alpha is not the picture's.
    std::vector<uint8_t> rows(pixels.size());
    const size_t stride = static_cast<size_t>(width) * 4;
    // Turns the rows over: with height 3, output row 0 takes input row 2, and row 2 takes row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * stride, stride,
                    rows.data() + y * stride);
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return stbi_write_png(path.c_str(), width, height, 4, rows.data(), static_cast<int>(stride)) != 0;
}

} // namespace engine
