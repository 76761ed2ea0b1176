#pragma once
// What draws the frames of one engine: the null backend headless, a window backend in the desktop
// player. Install puts a backend in charge of an engine: from then on its DrawFrame runs once per frame,
// in the Render hooks (after layout, before the end of the frame), and once it has drawn, the
// particle systems of active objects are simulated over the frame's scaled time. Installing another backend
// replaces and destroys the previous one; the backend is destroyed with its engine.

#include "engine/core/Engine.h"

#include <memory>

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Draws the current state of the engine's scenes.
    virtual void DrawFrame() = 0;

    /// Makes `backend` the one that draws `engine`'s frames; returns it. Null uninstalls.
    static RenderBackend* Install(Engine& engine, std::unique_ptr<RenderBackend> backend);
    /// The backend of the current engine; null when none is installed (or no engine is current).
    static RenderBackend* Current();

    /// Per-engine slot (a module service).
    struct State {
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        std::unique_ptr<RenderBackend> backend;
        Engine::HookId hook = 0;
    };
};

} // namespace engine
