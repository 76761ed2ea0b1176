#pragma once
// Where scenes come from. The engine knows scenes by build index or content key; a scene source (the
// content module's) turns a request into objects.

#include "engine/core/Scene.h"

#include <string>

namespace engine {

struct SceneRequest {
    int buildIndex = -1; // used when key is empty
    std::string key;
};

class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// Number of scenes in the build list.
    virtual int BuildSceneCount() const = 0;
    /// The name of build scene `index`, or "" when there is none.
    virtual std::string BuildSceneName(int index) const = 0;
    /// The name a scene loaded by key will have, or "" when the key names no scene.
    virtual std::string SceneNameForKey(const std::string& key) const = 0;
    /// Creates the scene's objects at the top level of `into` (Engine::CreateGameObject and
    /// AddComponent; no callbacks run while a scene is being built). Returns false with `error` set when
    /// the scene cannot be built; the engine then discards whatever was made.
    virtual bool BuildScene(const SceneRequest& request, Scene into, std::string& error) = 0;
};

} // namespace engine
