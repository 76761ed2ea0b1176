/*
 * Keeps the list of enabled canvases and lays out the root ones, from the Layout hook or on
 * request. Each update builds a fresh list of roots, sorted top first, and runs the one shared
 * LayoutPass over it. Hierarchy positions are worked out only when sorting orders tie.
 */
#include "engine/ui/CanvasUpdater.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerEvents.h"

#include <algorithm>

namespace engine {
namespace {

// Scene position, then the sibling index at each level from the root: comparing these orders
// canvases as the hierarchy does.
std::vector<int> HierarchyKey(const Canvas& canvas, const std::vector<Scene>& scenes) {
    // Filled from the canvas up to its root, then the scene, and reversed at the end so that the
    // scene is compared first. A scene that is not in the list gets the index past the last one
    // and so sorts after the loaded ones.
    std::vector<int> key;
    for (const Transform* t = &canvas.transform(); t; t = t->parent())
        key.push_back(t->GetSiblingIndex());
    const Scene scene = canvas.gameObject().scene();
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    key.push_back(static_cast<int>(it - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

CanvasUpdater::CanvasUpdater() : engine_(&Engine::Current()), pass_(std::make_unique<LayoutPass>()) {
    engine_->Service<InputState>();
    engine_->Service<PointerEvents>();
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_->AddHook(Engine::Hook::Layout, [this] { UpdateAll(); });
}

CanvasUpdater::~CanvasUpdater() {
    engine_->RemoveHook(hook_);
}

void CanvasUpdater::Add(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void CanvasUpdater::Remove(Canvas& canvas) {
    // Takes the chance to drop references whose canvas no longer exists.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

std::vector<Canvas*> CanvasUpdater::RootCanvasesTopFirst() const {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> roots;
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back({c, {}});
    // One equal pair is enough to need the keys, and then every root gets one.
    bool ties = false;
    for (size_t i = 0; i < roots.size() && !ties; ++i)
        for (size_t j = i + 1; j < roots.size() && !ties; ++j)
            ties = roots[i].canvas->sortingOrder == roots[j].canvas->sortingOrder;
    if (ties) {
        const std::vector<Scene> scenes = engine_->LoadedScenes();
        for (Entry& e : roots)
            e.key = HierarchyKey(*e.canvas, scenes);
    }
    std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder > b.canvas->sortingOrder;
        // Greater keys come first because later in the hierarchy means drawn on top: {0, 3} goes
        // ahead of {0, 2, 1}, as the keys differ at the second level.
        return a.key > b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (Entry& e : roots)
        out.push_back(e.canvas);
    return out;
}

void CanvasUpdater::UpdateAll() {
    for (Canvas* canvas : RootCanvasesTopFirst())
        pass_->Run(*canvas);
}

} // namespace engine
