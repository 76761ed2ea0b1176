/*
 * Builds test scenes from functions and manages the engine that a test runs on. A request picks a
 * scene by key, or by build index when the key is empty.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/TypeRegistry.h"

namespace testing_support {

std::string TestSceneSource::BuildSceneName(int index) const {
    return index >= 0 && index < BuildSceneCount() ? scenes_[static_cast<size_t>(index)].name : std::string();
}

std::string TestSceneSource::SceneNameForKey(const std::string& key) const {
    for (auto& s : scenes_)
        if (s.name == key)
            return s.name;
    return {};
}

bool TestSceneSource::BuildScene(const engine::SceneRequest& request, engine::Scene, std::string& error) {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (request.key.empty() ? static_cast<int>(i) == request.buildIndex
                                : scenes_[i].name == request.key) {
            scenes_[i].build(engine::Engine::Current());
            return true;
        }
    error = "no such test scene";
    return false;
}

EngineTest::EngineTest() {
    engine = std::make_unique<engine::Engine>(types);
    engine->SetSceneSource(&scenes);
}

EngineTest::~EngineTest() {
    // The scene source is declared after the engine and so is destroyed before it; ending the
    // engine here keeps its pointer to the source valid.
    engine.reset();
}

void EngineTest::Restart() {
    // Ends the old engine first, since the assignment below would build the new one while the old
    // still lived.
    engine.reset();
    engine = std::make_unique<engine::Engine>(types);
    engine->SetSceneSource(&scenes);
}

} // namespace testing_support
