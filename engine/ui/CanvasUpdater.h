#pragma once
// The canvases of one engine (a module service, see Engine::Service) and their per-frame layout.
// Made by the first canvas enabled; it then adds the Layout-phase hook that lays out every root canvas
// each frame, and makes the input state and the pointer routing first, so that in the Input phase the
// input is applied before pointers are routed.

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class LayoutPass;

class CanvasUpdater {
public:
    CanvasUpdater();
    ~CanvasUpdater();
    CanvasUpdater(const CanvasUpdater&) = delete;
    CanvasUpdater& operator=(const CanvasUpdater&) = delete;

    /// Called by Canvas::OnEnable and OnDisable.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Lays out every enabled root canvas (the Layout hook; Canvas::ForceUpdateCanvases).
    void UpdateAll();
    /// Enabled root canvases on active objects in draw order, the one drawn last (on top) first.
    std::vector<Canvas*> RootCanvasesTopFirst() const;

private:
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<Ref<Canvas>> canvases_;
    std::unique_ptr<LayoutPass> pass_;
};

} // namespace engine
