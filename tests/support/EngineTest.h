#pragma once
// A fresh engine per test, typed from the test's own registry (the core types, and what the fixture
// registers), with standard error silenced and the log captured. Frames run on a fixed frame time so runs
// repeat exactly. Every engine service (the clock, the device services, the settings store) belongs to the
// engine, so each test starts clean without resetting anything.

#include "engine/core/Engine.h"
#include "engine/core/SceneSource.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

constexpr float kFrameTime = 1.0f / 60.0f;

/// Scenes made by functions, for tests of scene loading without content files.
class TestSceneSource : public engine::SceneSource {
public:
    using Builder = std::function<void(engine::Engine&)>;
    /// Adds build scene `name` at the next build index.
    void Add(std::string name, Builder build) { scenes_.push_back({std::move(name), std::move(build)}); }

    int BuildSceneCount() const override { return static_cast<int>(scenes_.size()); }
    std::string BuildSceneName(int index) const override;
    std::string SceneNameForKey(const std::string& key) const override;
    bool BuildScene(const engine::SceneRequest& request, engine::Scene into, std::string& error) override;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::vector<Entry> scenes_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the engine before the test's own members go, so that OnDestroy callbacks still find them.
    void TearDown() override { engine.reset(); }

    void Frames(int count, float frameTime = kFrameTime) { engine->RunFrames(count, frameTime); }
    /// Ends the engine and starts a fresh one on the same scenes, as the next start of the program
    /// does: the clock, the device services and the game's singletons start over.
    virtual void Restart();

    LogCapture log;
    /// The registry of the test's engines; a restart keeps it, as the next start of the program
    /// registers the same types.
    engine::TypeRegistry types;
    std::unique_ptr<engine::Engine> engine;
    TestSceneSource scenes;
};

} // namespace testing_support
