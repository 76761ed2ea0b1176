// The script's AR device: a pose set at once, a move that runs frames until it arrives, a track that
// turns the device towards an object, and a known place lost on demand.

#include "app/ScriptRunner.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARLocationAnchor.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/modules/EngineModules.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::Vector3;

// Holds an engine with no scene loaded and a runner on it that steps 1/60 second a frame. Each
// test gets a new engine, so a pose or a track does not reach the next test, but it does carry
// over between the Run calls of one test.
class ArCommands : public testing::Test {
protected:
    ArCommands() : engine(Types()), runner(engine, 1.0f / 60) {}

    // One registry serves every fixture in the process, while the engine types are registered
    // again at each call. Registering has to stay repeatable, or the second test gets no working
    // engine.
    static engine::TypeRegistry& Types() {
        static engine::TypeRegistry types;
        engine::RegisterEngineTypes(types);
        return types;
    }
    int Run(const std::string& script) {
        std::vector<ScriptRunner::Line> lines;
        EXPECT_FALSE(ScriptRunner::Parse(script, lines));
        err.str("");
        return runner.Run(lines, err);
    }
    engine::ARDevice& Device() { return engine.Service<engine::ARDevice>(); }

    engine::Engine engine;
    ScriptRunner runner;
    std::ostringstream err;
};

TEST_F(ArCommands, APoseIsSetAtOnceAndAMoveRunsFramesUntilItArrives) {
    ASSERT_EQ(Run("cam-pose 1 2 3 90 -10\n"), 0) << err.str();
    EXPECT_EQ(Device().position(), Vector3(1, 2, 3));
    EXPECT_EQ(Device().yaw(), 90);
    EXPECT_EQ(Device().pitch(), -10);
    const int before = engine::Time::FrameCount();
    ASSERT_EQ(Run("cam-move 1 2 13 1\n"), 0) << err.str();
    EXPECT_EQ(Device().position(), Vector3(1, 2, 13));
    // A move of 1 second at 1/60 second a frame takes 60 frames; sums of 1/60 are not exact, hence
    // the margin of one frame.
    EXPECT_NEAR(engine::Time::FrameCount() - before, 60, 1);
    EXPECT_EQ(Device().yaw(), 90);
}

TEST_F(ArCommands, ATrackTurnsTheDeviceTowardsTheObjectUntilItIsSwitchedOff) {
    engine::GameObject* target = engine.CreateGameObject("Target");
    // The collider's centre lies at 0.5 + 1 = 1.5, the device's height, and 5 to the side by 5
    // ahead, so yaw 45 and pitch 0. Aiming at the object's own position would tilt the view.
    target->AddComponent<engine::BoxCollider>()->center = {0, 1, 0};
    target->transform().SetPosition({5, 0.5f, 5});
    ASSERT_EQ(Run("cam-pose 0 1.5 0 0 0\ncam-track \"Target\"\nframes 1\n"), 0) << err.str();
    EXPECT_NEAR(Device().yaw(), 45, 1e-3f);
    EXPECT_NEAR(Device().pitch(), 0, 1e-3f); // the collider's centre is at the device's height
    ASSERT_EQ(Run("cam-move 0 1.5 10 0.5\n"), 0) << err.str();
    // From (0, 1.5, 10) the target is 5 to the side and 5 behind, which is yaw 135.
    EXPECT_NEAR(Device().yaw(), 135, 1e-3f);
    ASSERT_EQ(Run("cam-track off\ncam-move 0 1.5 0 0.5\n"), 0) << err.str();
    // Back at the first spot a live track would give 45 again, so 135 shows it is off.
    EXPECT_NEAR(Device().yaw(), 135, 1e-3f);

    EXPECT_NE(Run("cam-track \"Nothing\"\n"), 0);
    EXPECT_NE(err.str().find("there is no active object \"Nothing\""), std::string::npos) << err.str();
}

TEST_F(ArCommands, LoseTrackingNeedsATrackedPlace) {
    engine::GameObject* holder = engine.CreateGameObject("AR Location");
    auto* manager = holder->AddComponent<engine::ARLocationManager>();
    std::vector<bool> events;
    manager->trackingStateChanged.AddListener(
        [&](const engine::ARLocationManager::TrackingStateChanged& e) { events.push_back(e.tracking); });
    EXPECT_NE(Run("lose-tracking \"Anchor_BurialGround\"\n"), 0);
    EXPECT_NE(err.str().find("no enabled location manager tracks \"Anchor_BurialGround\""), std::string::npos)
        << err.str();
    EXPECT_TRUE(events.empty());
}

} // namespace
