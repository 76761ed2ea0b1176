/*
 * Keeps one backend per engine in its State service and ties the backend's DrawFrame to the Render
 * hook.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

RenderBackend* RenderBackend::Install(Engine& engine, std::unique_ptr<RenderBackend> backend) {
    State& s = engine.Service<State>();
    // The old hook goes first because it holds a raw pointer to the backend that the assignment
    // below destroys.
    if (s.hook != 0) {
        engine.RemoveHook(s.hook);
        s.hook = 0;
    }
    s.backend = std::move(backend);
    if (s.backend) {
        RenderBackend* raw = s.backend.get();
        s.hook = engine.AddHook(Engine::Hook::Render, [raw] { raw->DrawFrame(); });
    }
    return s.backend.get();
}

RenderBackend* RenderBackend::Current() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<State>().backend.get() : nullptr;
}

} // namespace engine
