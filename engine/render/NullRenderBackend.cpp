/*
 * Tests the renderers against the main camera each frame and keeps the visible ones as Refs, which
 * the queries read until the next frame rebuilds the list.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void NullRenderBackend::DrawFrame() {
    ++frameCount_;
    drawn_.clear();
    if (Camera* camera = Camera::main()) {
        for (Renderer* r : Engine::FindObjectsByType<Renderer>())
            if (r->isActiveAndEnabled() && camera->IsInView(r->bounds()))
                drawn_.emplace_back(r);
    }
    totalDrawn_ += static_cast<long long>(drawn_.size());
}

// Null is refused first, since the entry of a destroyed renderer also reads as null and would
// match.
bool NullRenderBackend::WasDrawn(const Renderer* renderer) const {
    return renderer && std::any_of(drawn_.begin(), drawn_.end(),
                                   [&](const Ref<Renderer>& r) { return r.Get() == renderer; });
}

} // namespace engine
