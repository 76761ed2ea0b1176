/*
 * Checks the state object that survives scene loads: what it logs, what it carries into the next
 * scene and when it forgets it. The first fixture registers three small scenes in code, so loads
 * finish within a frame and only the state is tested. The second opens the start scene, goes to
 * the AR scene through its bundle and returns by the back button. Both reach the state through one
 * static instance, which exists only after the start scene has been loaded.
 */
#include "engine/ui/Button.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "tests/game/GameTest.h"
#include "tests/game/StartSceneTest.h"

using namespace engine;
using Tovik::Managers::OnSceneLoadedState;

namespace {

class SceneState : public testing_support::GameTest {
protected:
    // The order of registration gives the build indices the tests load by: Start is 0 and Route is
    // 1. The key "AR" names the third scene.
    SceneState() {
        scenes.Add("Start", [](Engine& e) {
            e.CreateGameObject("OnSceneLoadedState")->AddComponent<OnSceneLoadedState>()->arScene.key = "AR";
        });
        scenes.Add("Route", [](Engine& e) { e.CreateGameObject("RouteMap"); });
        scenes.Add("AR", [](Engine& e) { e.CreateGameObject("ARRig"); });
    }
    // The instance is static and would otherwise outlast the test, leaving the next one with a
    // stale state object.
    ~SceneState() override { OnSceneLoadedState::instance = nullptr; }
};

TEST_F(SceneState, EverySceneLoadIsLoggedAndALoadOfTheStartSceneClearsTheForcedExperience) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    EXPECT_TRUE(log.Contains("OnSceneLoaded: Start"));
    EXPECT_TRUE(log.Contains("Single"));
    OnSceneLoadedState& state = *OnSceneLoadedState::instance;
    auto* forced = Experience(4, 54, -5);
    state.forceLoadARExperience = forced;

    // The route is added beside the start scene, and the forced experience must survive such a
    // load.
    engine->LoadScene(1, LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(log.Contains("OnSceneLoaded: Route"));
    EXPECT_TRUE(log.Contains("Additive"));
    EXPECT_EQ(state.forceLoadARExperience.Get(), forced);

    engine->LoadScene("AR");
    Frames(1);
    EXPECT_EQ(state.forceLoadARExperience.Get(), forced); // the AR scene reads it

    engine->LoadScene(0);
    Frames(1);
    EXPECT_EQ(OnSceneLoadedState::instance.Get(), &state); // the copy in the new start scene removed itself
    EXPECT_FALSE(state.forceLoadARExperience);
    EXPECT_EQ(Engine::FindObjectsByType<OnSceneLoadedState>().size(), 1u);
}

TEST_F(SceneState, TheMapStateCarriesAcrossLoadsUntilReset) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    OnSceneLoadedState& state = *OnSceneLoadedState::instance;
    state.onSceneLoadState = OnSceneLoadedState::GameStates::Map;
    // Loading the start scene again drops a forced experience but must not touch the map state,
    // which decides the first screen shown.
    engine->LoadScene(0);
    Frames(1);
    EXPECT_EQ(state.onSceneLoadState, OnSceneLoadedState::GameStates::Map);
    // These fields are moved off the values Reset() gives them first, so the checks after it can
    // tell that it did something.
    state.loadBossExtraCollectable = true;
    state.onARLoadType = ARRig::ARType::Collectable;
    state.Reset();
    EXPECT_EQ(state.onSceneLoadState, OnSceneLoadedState::GameStates::Start);
    EXPECT_EQ(state.onARLoadType, ARRig::ARType::Experience);
    EXPECT_FALSE(state.loadBossExtraCollectable);
}

class ARScene : public testing_support::StartSceneTest {};

TEST_F(ARScene, ACollectableViewOpensTheARSceneFromItsBundleAndItsButtonLeadsBackToTheMap) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    OnSceneLoadedState& state = *OnSceneLoadedState::instance;
    auto* boss = Experience(10, 54, -5, "Boss");
    state.ChangeToARCollectableScene(boss, true);
    // The bundle takes an unknown number of frames to arrive, so the loop waits for the scene by
    // name, for 600 frames at most.
    for (int i = 0; i < 600 && engine->ActiveScene().name() != "ARScene"; ++i)
        Frames(1);
    ASSERT_EQ(engine->ActiveScene().name(), "ARScene");
    // One hold keeps the bundle of the open scene loaded; a second would show that it was taken
    // twice.
    EXPECT_EQ(Tovik::Utils::BackgroundDownloader::Bundles().HoldCount("scene-ar"), 1);
    EXPECT_TRUE(Engine::Find("AR Camera"));
    EXPECT_EQ(state.experienceCollectable.Get(), boss);
    EXPECT_EQ(state.onARLoadType, ARRig::ARType::Collectable);
    EXPECT_TRUE(state.loadBossExtraCollectable);

    Engine::Find("AR Canvas/BackButton")->GetComponent<Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(engine->ActiveScene().buildIndex(), 0);
    EXPECT_EQ(state.onSceneLoadState, OnSceneLoadedState::GameStates::Map);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

} // namespace
