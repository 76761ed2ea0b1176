/*
 * Checks scene loading and unloading, objects that survive a load, look-ups across scenes and
 * messages sent by name. The fixture registers two small scenes whose builders put a recorder into
 * one journal, together with a line from the sceneLoaded listener, so the teardown of one scene
 * and the waking of another can be read as a single sequence. LoadSceneNow takes effect inside the
 * call and serves as setup; LoadScene and UnloadScene only make a request, so a frame has to be
 * run before their result can be checked.
 */
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Record;

namespace {

class Scenes : public testing_support::EngineTest {
protected:
    // The order of the Add calls gives the build indices: Start is 0 and Promo is 1. The builders
    // run again on each load, so each load makes a new recorder.
    Scenes() {
        scenes.Add("Start", [this](Engine& e) {
            Record(*e.CreateGameObject("Downloader"), journal, "S")->recordUpdates = false;
        });
        scenes.Add("Promo", [this](Engine& e) {
            Record(*e.CreateGameObject("Banner"), journal, "P")->recordUpdates = false;
        });
        engine->sceneLoaded.AddListener([this](Scene s, LoadSceneMode m) {
            // The last suffix appears only when the scene does not count as loaded during the
            // callback, so an exact match on the line checks that as well.
            journal.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " Single" : " Additive") +
                              " index " + std::to_string(s.buildIndex()) +
                              (s.isLoaded() ? "" : " not loaded"));
        });
    }
    Journal journal;
};

TEST_F(Scenes, AReplacingLoadTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Frames(1);
    journal.clear();
    engine->LoadScene(1);
    EXPECT_EQ(engine->ActiveScene().name(), "Start"); // the rest of the frame runs on the old scene
    Frames(1);
    // The old scene is torn down completely before the new one wakes, and the listener is told
    // last. P.Start is left for the next frame.
    EXPECT_THAT(journal, ElementsAre("S.OnDisable", "S.OnDestroy", "P.Awake", "P.OnEnable",
                                     "loaded Promo Single index 1"));
    EXPECT_EQ(engine->ActiveScene().name(), "Promo");
    EXPECT_FALSE(engine->SceneByBuildIndex(0).isLoaded());
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("P.Start"));
}

// Promo is already loaded and the journal cleared, so a P.Awake could only come from the first
// request. That request is dropped: its operation ends without success and its builder does not
// run.
TEST_F(Scenes, ASecondLoadAskedForInTheSameFrameReplacesTheFirst) {
    ASSERT_TRUE(engine->LoadSceneNow(1));
    journal.clear();
    AsyncOperation first = engine->LoadScene(1);
    AsyncOperation second = engine->LoadScene(0);
    Frames(2); // the load happens at the end of the first frame, its completion at the next one's
    EXPECT_FALSE(first.succeeded());
    EXPECT_TRUE(second.succeeded());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "S.Awake"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "P.Awake"), 0);
}

// Marking the child moves its whole tree, so both objects report the scene named
// DontDestroyOnLoad. The map was made inactive after that and must still be so once the other
// scene has replaced Start.
TEST_F(Scenes, ObjectsMarkedToSurviveKeepTheirStateAcrossLoads) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    GameObject* map = GameObject::Create("Map");
    GameObject* child = GameObject::Create("Player");
    child->transform().SetParent(&map->transform());
    Engine::DontDestroyOnLoad(child); // applies to the root
    map->SetActive(false);
    Ref<GameObject> handle = map;
    engine->LoadScene(1);
    Frames(2);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(map->activeSelf());
    EXPECT_EQ(map->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Engine::Find("Downloader"), nullptr);
}

TEST_F(Scenes, AdditiveLoadsKeepTheActiveSceneAndUnloadsDestroyTheirObjects) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    engine->LoadScene(1, LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(engine->ActiveScene().name(), "Start");
    // An additive load does not change which scene is active, and new objects go into the active
    // one.
    EXPECT_EQ(GameObject::Create("Panel")->scene().name(), "Start");
    Scene promo = engine->SceneByBuildIndex(1);
    ASSERT_TRUE(promo.isLoaded());
    EXPECT_EQ(promo.rootCount(), 1);
    journal.clear();
    // The unload waits for the end of the frame. Promo woke at the end of the previous frame, so
    // its Start still falls into this one, ahead of the teardown.
    engine->UnloadScene(promo);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("P.Start", "P.OnDisable", "P.OnDestroy"));
    EXPECT_FALSE(promo.isLoaded());
    // The handle was taken while the scene was loaded; after the unload it no longer refers to any
    // scene.
    EXPECT_FALSE(promo.IsValid());
}

TEST_F(Scenes, ASceneThatCannotBeBuiltLeavesTheLoadedOnesAlone) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    // Only indices 0 and 1 are registered. The failure must show before the old scene is torn
    // down, or Downloader would be gone.
    engine->LoadScene(7);
    Frames(1);
    EXPECT_TRUE(log.Contains("Cannot load the scene build index 7", LogLevel::Error));
    EXPECT_NE(Engine::Find("Downloader"), nullptr);
}

TEST_F(Scenes, LoadModesReadByName) {
    EXPECT_EQ(EnumName(LoadSceneMode::Single), "Single");
    EXPECT_EQ(EnumName(LoadSceneMode::Additive), "Additive");
    // A value without a name reads as its number.
    EXPECT_EQ(EnumName(static_cast<LoadSceneMode>(7)), "7");
}

struct Marker : Behaviour {};

// The survivor is created first yet must come last, since the scene of surviving objects is
// searched after the loaded ones. Hidden precedes Visible in the same scene, so it is found first
// when inactive objects are asked for and skipped otherwise.
TEST_F(Scenes, LookUpsGoThroughScenesInLoadOrderWithSurvivorsLastAndSkipInactiveUnlessAsked) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    GameObject* survivor = GameObject::Create("Survivor");
    survivor->AddComponent<Marker>();
    Engine::DontDestroyOnLoad(survivor);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    GameObject* visible = GameObject::Create("Visible");
    visible->AddComponent<Marker>();

    EXPECT_EQ(&Engine::FindFirstObjectByType<Marker>()->gameObject(), visible);
    EXPECT_EQ(&Engine::FindFirstObjectByType<Marker>(true)->gameObject(), hidden);
    auto all = Engine::FindObjectsByType<Marker>();
    // Visible and survivor; the hidden marker is left out.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(&all[1]->gameObject(), survivor);
    EXPECT_EQ(Engine::Find("Hidden"), nullptr);
    EXPECT_EQ(Engine::Find("Survivor"), survivor);
}

struct Receiver : Behaviour {
    int taps = 0;
    void OnTapped() { ++taps; }
    static void Register(TypeRegistry& r) {
        // SendMessage has just a string to go by, and this entry ties that string to the member
        // function.
        r.Component<Receiver>("TestReceiver").Method("OnTapped", &Receiver::OnTapped);
    }
};

TEST_F(Scenes, NamedMessagesReachTheComponentsThatHaveTheMethod) {
    // Done before the message is sent, so that the name can be resolved to the method.
    Receiver::Register(types);
    GameObject* marker = GameObject::Create("Marker");
    Receiver* r = marker->AddComponent<Receiver>();
    r->SetEnabled(false); // disabled components still receive messages
    marker->SendMessage("OnTapped");
    GameObject::Create("Empty")->SendMessage("OnTapped"); // no receiver is no error
    EXPECT_EQ(r->taps, 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
