/*
 * Pins which callbacks a behaviour gets, and in what order, as objects are loaded, activated,
 * disabled and destroyed. Recorders write each callback to the fixture's journal, and a test
 * usually clears it after the setup so that the comparison covers just the step under test.
 * Actions hooked into a recorder let a test destroy things or look around from inside a callback.
 * The order of setup matters: on an active object outside a scene load, adding a component wakes
 * it at once, so a test that must hook Awake first makes the object inactive.
 */
#include "engine/core/Engine.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Record;
using testing_support::Recorder;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    Journal journal;
};

// The builder makes A, its child and B before anything wakes, so the first Awake already counts
// three objects. Waking then goes component by component, Awake followed by OnEnable, with a child
// ahead of the next root, and the sceneLoaded listener comes last.
TEST_F(Lifecycle, SceneLoadWakesEveryObjectInHierarchyOrderAfterAllExist) {
    int objectsSeenAtFirstAwake = -1;
    scenes.Add("Start", [&](Engine& e) {
        GameObject* a = e.CreateGameObject("A");
        Recorder* ra = Record(*a, journal, "A1");
        // Setting the action after the recorder was added works because waking waits for the
        // builder to return. On a live object Awake would already have run.
        ra->onAwake = [&](Recorder&) {
            objectsSeenAtFirstAwake = static_cast<int>(Engine::Current().GameObjectCount());
        };
        Record(*a, journal, "A2");
        GameObject* child = e.CreateGameObject("A.child");
        child->transform().SetParent(&a->transform());
        Record(*child, journal, "C");
        GameObject* b = e.CreateGameObject("B");
        Record(*b, journal, "B");
    });
    engine->sceneLoaded.AddListener([&](Scene s, LoadSceneMode) { journal.push_back("loaded " + s.name()); });

    ASSERT_TRUE(engine->LoadSceneNow(0));
    EXPECT_EQ(objectsSeenAtFirstAwake, 3);
    EXPECT_THAT(journal, ElementsAre("A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "C.Awake",
                                     "C.OnEnable", "B.Awake", "B.OnEnable", "loaded Start"));

    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("A1.Start", "A2.Start", "C.Start", "B.Start", "A1.Update", "A2.Update",
                                     "C.Update", "B.Update", "A1.LateUpdate", "A2.LateUpdate", "C.LateUpdate",
                                     "B.LateUpdate"));
}

// The recorder sits on the first root, so it is enabled before the second root has woken. The
// look-up must therefore go by the objects that exist and are active, not by those already awake.
TEST_F(Lifecycle, AComponentWakingInALoadingSceneFindsTheActiveObjectsOfLaterRoots) {
    struct Later : Behaviour {};
    bool found = false;
    scenes.Add("Start", [&](Engine& e) {
        Recorder* first = Record(*e.CreateGameObject("UIManager"), journal, "M");
        first->onEnable = [&](Recorder&) { found = Engine::FindFirstObjectByType<Later>() != nullptr; };
        e.CreateGameObject("Downloader")->AddComponent<Later>();
    });
    ASSERT_TRUE(engine->LoadSceneNow(0));
    EXPECT_TRUE(found);
}

TEST_F(Lifecycle, AddingAComponentWakesItInsideTheCallAndStartsItOnItsFirstFrame) {
    GameObject* go = GameObject::Create("Thing");
    Record(*go, journal, "R");
    EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable"));
    journal.clear();
    // Start comes in the first frame, right before the first Update, and is not repeated in the
    // second.
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate"));
}

// Awake needs just an active object, while OnEnable, Start and the updates also need the component
// enabled. The three stages show this in turn: nothing at all, then Awake alone, then the rest
// without a second Awake.
TEST_F(Lifecycle, ComponentOnInactiveObjectWakesOnlyWhenActivatedAndNeverStartsWhileDisabled) {
    GameObject* go = GameObject::Create("Thing");
    go->SetActive(false);
    Recorder* r = Record(*go, journal, "R");
    r->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(journal.empty());

    go->SetActive(true); // Awake runs even though the component is disabled
    EXPECT_THAT(journal, ElementsAre("R.Awake"));
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("R.Awake"));

    r->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));
}

// R.Start comes from the first frame. The repeated activations add no OnEnable, and the second
// deactivation adds no further OnDisable.
TEST_F(Lifecycle, SettingTheActiveStateItAlreadyHasRunsNothing) {
    GameObject* go = GameObject::Create("Beam");
    Record(*go, journal, "R")->recordUpdates = false;
    journal.clear();
    for (int i = 0; i < 3; ++i) {
        go->SetActive(true);
        Frames(1);
    }
    go->SetActive(false);
    go->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("R.Start", "R.OnDisable"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesEverythingBelowAndReactivatingEnablesIt) {
    GameObject* parent = GameObject::Create("Map");
    GameObject* child = GameObject::Create("Player");
    child->transform().SetParent(&parent->transform());
    Record(*child, journal, "C")->recordUpdates = false;
    journal.clear();

    parent->SetActive(false);
    // The child's own flag is untouched; what changes is its effective state. That is why
    // reactivating the parent alone is enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("C.OnDisable", "C.OnEnable"));
}

TEST_F(Lifecycle, AComponentRemovingItselfDuringItsOwnWakeGetsNoFurtherCallback) {
    GameObject* go = GameObject::Create("Duplicate");
    Recorder* r = go->AddComponent<Recorder>();
    // This recorder was added without a journal, so its own Awake and OnEnable went unrecorded.
    r->journal = &journal;
    r->label = "R";
    // Already awake by now; make a second one that removes itself in Awake.
    Recorder* dup = nullptr;
    GameObject* other = GameObject::Create("Other");
    other->SetActive(false);
    dup = other->AddComponent<Recorder>();
    dup->journal = &journal;
    dup->label = "D";
    // The object is still inactive here, so Awake has not run and the action is in place in time.
    dup->onAwake = [](Recorder& self) { Engine::DestroyImmediate(&self); };
    Ref<Recorder> handle = dup;
    other->SetActive(true);
    Frames(2);
    Engine::Destroy(other);
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "D.Awake"), 1);
    // A total of one also rules out D.OnDisable and D.OnDestroy. This differs from the next test,
    // where destroying the whole object from B's Awake still brings B.OnDestroy.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& s) { return s.rfind("D.", 0) == 0; }),
              1);
}

TEST_F(Lifecycle, AComponentDestroyingItsWholeObjectDuringItsWakeIsTornDownAndLaterSiblingsNeverWake) {
    struct Case {
        const char* when;
        std::vector<std::string> expected;
    };
    // Teardown mirrors how far each component got. A was enabled and gets both callbacks; B gets
    // OnDisable only in the case where its OnEnable ran; C was never woken and gets nothing, not
    // even OnDestroy.
    const Case cases[] = {
        {"Awake", {"A.Awake", "A.OnEnable", "B.Awake", "A.OnDisable", "A.OnDestroy", "B.OnDestroy"}},
        {"OnEnable",
         {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.OnDisable", "B.OnDisable", "A.OnDestroy",
          "B.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        journal.clear();
        GameObject* go = GameObject::Create("Trap");
        // Made inactive first, so that B's action can be attached before anything wakes.
        go->SetActive(false);
        Record(*go, journal, "A")->recordUpdates = false;
        Recorder* b = Record(*go, journal, "B");
        Record(*go, journal, "C");
        auto destroy = [](Recorder& self) { Engine::DestroyImmediate(&self.gameObject()); };
        (std::string(c.when) == "Awake" ? b->onAwake : b->onEnable) = destroy;
        // Taken before activation, because the object is already gone when SetActive returns and
        // the raw pointer must not be used after that.
        Ref<GameObject> handle = go;
        go->SetActive(true);
        EXPECT_FALSE(handle);
        Frames(1);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrameWithDisableBeforeDestroy) {
    GameObject* root = GameObject::Create("Grid");
    GameObject* tile = GameObject::Create("Tile");
    tile->transform().SetParent(&root->transform());
    Record(*tile, journal, "T")->recordUpdates = false;
    Ref<GameObject> handle = tile;
    // This frame uses up Start, so after the clear the journal can hold nothing but the teardown.
    Frames(1);
    journal.clear();

    Engine::Destroy(tile);
    Engine::Destroy(tile); // twice is harmless
    EXPECT_TRUE(handle);
    EXPECT_EQ(root->transform().childCount(), 1); // still counted until the end of the frame
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_THAT(journal, ElementsAre("T.OnDisable", "T.OnDestroy"));
}

TEST_F(Lifecycle, DestroyingAllChildrenKeepsTheParentAndTakesTheInactiveOnesToo) {
    GameObject* list = GameObject::Create("List");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Row")->transform().SetParent(&list->transform());
    // One inactive child in the middle shows that the removal does not skip it: the count goes
    // from 3 to 0, not to 1.
    list->transform().GetChild(1)->gameObject().SetActive(false);
    Engine::DestroyChildren(list->transform());
    EXPECT_EQ(list->transform().childCount(), 3);
    Frames(1);
    EXPECT_EQ(list->transform().childCount(), 0);
    EXPECT_TRUE(Ref<GameObject>(list));
}

// Teardown makes two passes over the subtree, parent first in both: every OnDisable, then every
// OnDestroy. No frame is run, so the object count of zero is reached inside the call.
TEST_F(Lifecycle, DestroyingASubtreeDisablesAllBeforeDestroyingAny) {
    GameObject* root = GameObject::Create("Root");
    Record(*root, journal, "P")->recordUpdates = false;
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    Record(*child, journal, "C")->recordUpdates = false;
    journal.clear();
    Engine::DestroyImmediate(root);
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(engine->GameObjectCount(), 0u);
}

TEST_F(Lifecycle, RemovingAComponentAtOnceTakesEffectBeforeTheCallReturns) {
    GameObject* go = GameObject::Create("Origin");
    Recorder* r = Record(*go, journal, "R");
    r->recordUpdates = false;
    Ref<Recorder> handle = r;
    journal.clear();
    Engine::DestroyImmediate(r);
    EXPECT_FALSE(handle);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_THAT(journal, ElementsAre("R.OnDisable", "R.OnDestroy"));
    EXPECT_NE(go->GetComponent<Transform>(), nullptr);
    Engine::DestroyImmediate(&go->transform()); // a transform stays
    EXPECT_NE(go->GetComponent<Transform>(), nullptr);
    // The refusal is reported through the log; the call itself returns normally.
    EXPECT_TRUE(log.Contains("A transform cannot be removed", LogLevel::Error));
}

// Three plain frames bring no pause or focus entry. After the sends the entries are there without
// another frame, so delivery happens inside each call.
TEST_F(Lifecycle, ApplicationPauseAndFocusReachEnabledComponentsOnlyWhenSent) {
    GameObject* go = GameObject::Create("AR");
    Record(*go, journal, "R")->recordUpdates = false;
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable", "R.Start"));
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    engine->SendApplicationFocus(true);
    EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable", "R.Start", "R.Pause", "R.Resume", "R.Focus"));
}

TEST_F(Lifecycle, AFaultInOneCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* a = GameObject::Create("Faulty");
    Recorder* bad = Record(*a, journal, "Bad");
    // The recorder notes the callback before it runs this action, so Bad.Update is counted in both
    // frames although each one faults.
    bad->onUpdate = [](Recorder&) {
        Ref<GameObject> gone;
        gone->SetActive(true); // dereferences an absent object
    };
    GameObject* b = GameObject::Create("Fine");
    Record(*b, journal, "Good");
    journal.clear();
    Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Good.Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bad.Update"), 2);
    // One error for each of the two frames: a fault neither disables the component nor stops the
    // other object's Update.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("Update of", LogLevel::Error));
    EXPECT_TRUE(log.Contains("\"Faulty\"", LogLevel::Error));
}

// The first copy to be enabled claims the static slot, and a later one removes itself while that
// copy lives. No code here empties the slot on destruction; it relies on a Ref to a destroyed
// object reading as absent.
struct Singleton : Behaviour {
    static inline Ref<Singleton> instance;
    void OnEnable() override {
        if (!instance)
            instance = this;
        else
            Engine::DestroyImmediate(this);
    }
};

TEST_F(Lifecycle, ADestroyedSingletonReadsAsAbsent) {
    scenes.Add("Start", [](Engine& e) { e.CreateGameObject("Manager")->AddComponent<Singleton>(); });
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Singleton* first = Singleton::instance.Get();
    ASSERT_NE(first, nullptr);
    // The old copy has to be gone before the new one is enabled. Otherwise the new one would find
    // the slot taken, remove itself and leave no instance.
    engine->LoadScene(0);
    Frames(1); // the old scene goes and the new copy takes over
    EXPECT_TRUE(Singleton::instance);
    EXPECT_NE(Singleton::instance.Get(), first);

    // The slot is static and outlives this test, so it is emptied here and a later test starts
    // without an instance.
    Singleton::instance = nullptr;
}

} // namespace
