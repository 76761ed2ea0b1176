/*
 * Answers each query about a scene by looking its handle up afresh in the current engine's
 * lifecycle scheduler; with no engine or no match, the scene reads as invalid, unloaded and empty.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

const LifecycleScheduler::SceneData* DataOf(uint32_t handle) {
    Engine* e = Engine::TryCurrent();
    return e ? e->Lifecycle().FindScene(handle) : nullptr;
}

} // namespace

bool Scene::IsValid() const {
    return DataOf(handle_) != nullptr;
}

bool Scene::isLoaded() const {
    const auto* s = DataOf(handle_);
    return s && s->loaded;
}

const std::string& Scene::name() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    const auto* s = DataOf(handle_);
    return s ? s->name : kNone;
}

const std::string& Scene::key() const {
    static const std::string kNone;
    const auto* s = DataOf(handle_);
    return s ? s->key : kNone;
}

const std::vector<GameObject*>& Scene::GetRootGameObjects() const {
    static const std::vector<GameObject*> kNone;
    const auto* s = DataOf(handle_);
    return s ? s->roots : kNone;
}

} // namespace engine
