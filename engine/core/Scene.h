#pragma once
// A loaded scene, seen through a small value handle: it stays safe to keep after the scene is gone
// (it then reads as not loaded).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    Scene() = default;

    /// True while the scene exists (being loaded, loaded or being unloaded).
    bool IsValid() const;
    /// True once its objects have woken and the scene-loaded event was raised, until it is unloaded.
    bool isLoaded() const;
    const std::string& name() const;
    /// Position in the build list; -1 for a scene from a content bundle and for the scene of objects
    /// that survive scene loads.
    int buildIndex() const { return buildIndex_; }
    /// The content key the scene was loaded from ("" for build-list scenes).
    const std::string& key() const;

    /// The top-level objects in order, those awaiting destruction at the end of the frame included.
    const std::vector<GameObject*>& GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    uint32_t handle() const { return handle_; }
    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class LifecycleScheduler;
    Scene(uint32_t handle, int buildIndex) : handle_(handle), buildIndex_(buildIndex) {}
    uint32_t handle_ = 0;
    int buildIndex_ = -1;
};

} // namespace engine
