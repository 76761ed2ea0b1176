#pragma once
// One pass of the window renderer's frame: a kind of thing drawn (the sky, the meshes, the canvases,
// ...), with its shaders and buffers. GlRenderBackend runs its passes in their fixed order, each frame:
//   1. BeginFrame of every pass, cameras or not;
//   2. for each enabled camera in increasing depth (equal depths in the order they were found), its
//      depth buffer cleared: DrawCamera of every pass;
//   3. DrawScreen of every pass.
// A pass sets all the OpenGL state it relies on (program, vertex array, depth test and writes,
// culling, blending, scissor, the texture bound to unit 0) when it starts drawing, and may leave any of
// it changed; only the viewport, the game's screen, is the same for every pass. A new kind of thing to
// draw is a new pass in the backend's list, not a branch in another pass.
// Needs the window's OpenGL context current for its whole life.

#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;

class RenderPass {
public:
    /// One camera's view, for DrawCamera.
    struct CameraView {
        const Camera& camera;
        /// The camera's projection times its world-to-camera matrix.
        Matrix4x4 viewProjection;
        /// True for the first camera of the frame (the one the sky is drawn behind).
        bool first = false;
    };

    virtual ~RenderPass() = default;

    /// Once per frame before any camera, with the colour and depth buffers just cleared to the
    /// ambient light colour.
    virtual void BeginFrame() {}
    /// Once per camera, in the backend's camera order.
    virtual void DrawCamera(const CameraView&) {}
    /// Once per frame after every camera: what is drawn over the whole screen.
    virtual void DrawScreen() {}
};

} // namespace engine
