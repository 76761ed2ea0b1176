/*
 * Loads the fixture's scenes and data assets through the library and the engine, and checks names,
 * keys, wake order, references and errors. Scenes go through engine->LoadSceneNow, by build index
 * or by key, while assets come straight from library.LoadAsset. The refusal tests also compare
 * object counts, since a failed load must leave things as they were.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

using engine::GameObject;

TEST_F(ContentTest, BuildListNamesTheScenesAndTheEngineLoadsThem) {
    EXPECT_EQ(library.BuildSceneCount(), 2);
    EXPECT_EQ(library.BuildSceneName(0), "Start");
    EXPECT_EQ(library.BuildSceneName(1), "Promo");
    EXPECT_EQ(library.SceneNameForKey("scenes/Promo"), "Promo");
    // An unknown key gives an empty name and not an error.
    EXPECT_EQ(library.SceneNameForKey("scenes/Nope"), "");

    ASSERT_TRUE(engine->LoadSceneNow(0)) << OnlyError();
    engine::Scene scene = engine->ActiveScene();
    EXPECT_EQ(scene.name(), "Start");
    EXPECT_EQ(scene.buildIndex(), 0);
    ASSERT_EQ(scene.rootCount(), 2);
    GameObject* managers = scene.GetRootGameObjects()[0];
    GameObject* map = scene.GetRootGameObjects()[1];
    EXPECT_EQ(managers->name(), "Managers");
    EXPECT_EQ(map->layer(), 8); // "ExperienceIcons", from layers.json
    // Every object of the scene existed before the first Awake, which ran in hierarchy pre-order.
    EXPECT_EQ(managers->GetComponent<Probe>()->objectsAtAwake, 5u);
    // Each object wakes and is enabled before the next one wakes, children before the next root:
    // Audio comes between Managers and Map. Map has an Awake but no OnEnable.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Awake Managers", "OnEnable Managers", "Awake Audio",
                                        "OnEnable Audio", "Awake Map", "Awake Icon", "OnEnable Icon"}));
    // The reference crosses from one root to another, so it can be set only once both trees exist.
    EXPECT_EQ(managers->GetComponent<Probe>()->partner.Get(), map->GetComponent<Probe>());

    ASSERT_TRUE(engine->LoadSceneNow("scenes/Promo"));
    EXPECT_EQ(engine->ActiveScene().name(), "Promo");
    EXPECT_EQ(engine->ActiveScene().key(), "scenes/Promo");
    // Start had five objects; a count of one shows that they went when Promo replaced it.
    EXPECT_EQ(engine->GameObjectCount(), 1u);
}

TEST_F(ContentTest, BadSceneIsRefusedAndTheLoadedSceneStays) {
    ASSERT_TRUE(engine->LoadSceneNow("scenes/Promo"));
    const size_t objects = engine->GameObjectCount();
    // The engine puts its own sentence before the library's message. The same object count
    // afterwards shows that Promo was not unloaded first and that nothing of the broken scene
    // stayed.
    EXPECT_FALSE(engine->LoadSceneNow("scenes/Broken"));
    EXPECT_EQ(OnlyError(), "Cannot load the scene \"scenes/Broken\": " + library.FileOf("scenes/Broken") +
                               ": objects[0].components[0].fields.speed: expected a number, got \"far\"");
    EXPECT_EQ(engine->GameObjectCount(), objects);
    EXPECT_EQ(engine->ActiveScene().name(), "Promo");
}

TEST_F(ContentTest, DataAssetsLoadOnceWithTheirNameKeyAndReferences) {
    auto* catalogue = library.LoadAsset<Catalogue>("data/Catalogue");
    ASSERT_TRUE(catalogue) << OnlyError();
    EXPECT_EQ(catalogue->name(), "Catalogue");
    EXPECT_EQ(catalogue->key(), "data/Catalogue");
    EXPECT_EQ(catalogue->title, "Crypt of Runes");
    EXPECT_EQ(catalogue->count, 3);
    EXPECT_EQ(catalogue->entries, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(catalogue->next);
    // The referenced asset was loaded along with the first one; asking for it by key must return
    // that same object, not a second copy.
    EXPECT_EQ(catalogue->next.Get(), library.LoadAsset("data/Second"));
    EXPECT_EQ(catalogue->next->title, "Second");
    EXPECT_EQ(library.LoadAsset("data/Catalogue"), catalogue);

    // A wrong type gives null and an error, which names the types as registered: TestCatalogue for
    // the C++ class Catalogue.
    EXPECT_EQ(library.LoadAsset<Catalogue>("data/Tuning"), nullptr);
    EXPECT_EQ(OnlyError(),
              library.FileOf("data/Tuning") + ": asset: the asset is a TestTuning, not a TestCatalogue");
}

TEST_F(ContentTest, CycleOfAssetsIsRefusedAndLeavesNothing) {
    const size_t live = engine::LiveObjectCount();
    EXPECT_EQ(library.LoadAsset("data/CycleA"), nullptr);
    // The error is nested: CycleA's file and field come first, then the same for CycleB, and last
    // the full loop of keys.
    EXPECT_EQ(
        OnlyError(),
        library.FileOf("data/CycleA") +
            ": fields.next.asset: asset \"data/CycleB\" cannot be loaded: " + library.FileOf("data/CycleB") +
            ": fields.next.asset: asset \"data/CycleA\" refers back to itself (data/CycleA -> "
            "data/CycleB -> data/CycleA)");
    EXPECT_EQ(engine::LiveObjectCount(), live);
    // Removes the cycle's error, so that the next OnlyError can be about the missing file alone.
    log.Clear();
    EXPECT_EQ(library.LoadAsset("data/Missing"), nullptr);
    EXPECT_EQ(OnlyError(), library.FileOf("data/Missing") + ": cannot open the file");
}

} // namespace
} // namespace content_test
