/*
 * Checks what cloning an object tree copies, what it repoints and where the copy ends up.
 * References and bound calls that lead into the original tree must lead to the matching parts of
 * the copy, while those to outside objects and assets stay as they are. The first test also fixes
 * the order in which the copy wakes, the second the three ways to place it.
 */
#include "engine/content/ObjectCloner.h"

#include "engine/content/ContentWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentTestTypes.h"

#include <gtest/gtest.h>

namespace content_test {
namespace {

using engine::GameObject;
using engine::ObjectCloner;
using engine::Quaternion;
using engine::Vector3;

TEST_F(ContentTest, CloneCopiesTheTreeAndRepointsWhatPointsInsideIt) {
    const engine::ContentTemplate* popup = library.LoadTemplate("templates/Popup");
    ASSERT_TRUE(popup) << OnlyError();
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = popup->Instantiate();
    ASSERT_TRUE(original);
    auto* main = original->GetComponent<Probe>();
    main->count = 12;
    // One marker leads out of the tree and one to its root, so both outcomes are checked within a
    // single list.
    main->route = {{"out", Vector3(), engine::Ref<GameObject>(outside)},
                   {"in", Vector3(), engine::Ref<GameObject>(original)}};
    original->transform().Find("Close")->gameObject().AddComponent<Unregistered>();
    original->transform().Find("Body")->gameObject().GetComponent<Probe>()->SetEnabled(false);
    // Instantiating the original has already written lifecycle lines; only those of the clone
    // should remain.
    Journal().clear();
    const size_t before = engine->GameObjectCount();

    GameObject* copy = ObjectCloner::Clone(*original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Popup");
    // Body's probe was disabled on the original, so its copy wakes but gets no OnEnable.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake Popup", "OnEnable Popup", "Awake Body"}));
    // The three objects of the copy, Popup, Body and Close, all exist before the first Awake runs.
    EXPECT_EQ(copy->GetComponent<Probe>()->objectsAtAwake, before + 3);
    EXPECT_TRUE(log.Contains("Unregistered", engine::LogLevel::Warning));

    auto* copied = copy->GetComponent<Probe>();
    GameObject& close = copy->transform().Find("Close")->gameObject();
    EXPECT_EQ(copied->count, 12);
    EXPECT_EQ(copied->target.Get(), &close);
    EXPECT_EQ(copied->anchor.Get(), &close.transform());
    EXPECT_EQ(copied->route[0].marker.Get(), outside);
    EXPECT_EQ(copied->route[1].marker.Get(), copy);
    EXPECT_EQ(copied->catalogue.Get(), main->catalogue.Get());
    EXPECT_EQ(close.GetComponent<Unregistered>(), nullptr);

    // Apart from what was left out, the copy reads back as the original does.
    engine::Engine::DestroyImmediate(
        original->transform().Find("Close")->gameObject().GetComponent<Unregistered>());
    engine::ContentWriter writer;
    EXPECT_EQ(writer.WriteTemplate(*copy), writer.WriteTemplate(*original));

    // Cleared first, so the partner found after the raise must have been set by a bound call of
    // the copy. That call passes the copy's Body probe, and the one that hides Close leaves the
    // original's Close active.
    copied->partner = nullptr;
    copied->onPoke.Invoke();
    EXPECT_FALSE(close.activeSelf());
    EXPECT_TRUE(original->transform().Find("Close")->gameObject().activeSelf());
    EXPECT_EQ(copied->partner.Get(), copy->transform().Find("Body")->gameObject().GetComponent<Probe>());
}

TEST_F(ContentTest, CloneKeepsTheWorldPoseOrTakesTheGivenPlace) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition(Vector3(1, 0, 0));
    GameObject* original = GameObject::Create("Original");
    original->transform().SetParent(&a->transform(), false);
    original->transform().SetLocalPosition(Vector3(0, 2, 0));
    GameObject* b = GameObject::Create("B");
    b->transform().SetPosition(Vector3(0, 0, 5));

    // World position is kept by default: (1,0,0) + (0,2,0) = (1,2,0), which under b at (0,0,5)
    // means a local position of (1,2,-5).
    GameObject* kept = ObjectCloner::Clone(*original, &b->transform());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->transform().parent(), &b->transform());
    EXPECT_EQ(kept->transform().position(), Vector3(1, 2, 0));

    // With false the local position is kept instead, so this copy lands at (0,2,5) in the world.
    GameObject* local = ObjectCloner::Clone(*original, &b->transform(), false);
    EXPECT_EQ(local->transform().localPosition(), Vector3(0, 2, 0));

    GameObject* placed = ObjectCloner::Clone(*original, Vector3(7, 7, 7), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(placed->transform().position(), Vector3(7, 7, 7));
    EXPECT_EQ(placed->transform().rotation(), Quaternion::Euler(0, 30, 0));
}

} // namespace
} // namespace content_test
