// Colliders follow their transforms and fields between queries, and only colliders enabled on active
// objects are hit.

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsTest.h"

#include <functional>

using namespace engine;

namespace {

// Casts rays and reads bounds straight after changing a collider's transform, fields or enabled
// state, to check that physics picks the change up without a frame in between. Deferred
// destruction is the exception: it needs the end of a frame to take effect. The casts run along
// +z, so a hit's distance, or the name of the object hit, tells where the colliders are.
class ColliderSyncTest : public physics_test::PhysicsTest {};

TEST_F(ColliderSyncTest, ACastSeesEveryChangeMadeBeforeIt) {
    GameObject* parent = GameObject::Create("Parent");
    auto* box = Place<BoxCollider>("Box", {0, 0, 10});
    box->transform().SetParent(&parent->transform());
    RaycastHit hit;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // This first cast makes the world take in the box, so the steps below change a collider it
    // already knows. The unit box at z 10 has its near face at 9.5.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    // The steps build on one another, so their order matters: each distance includes all the
    // changes before it.
    struct Step {
        const char* change;
        std::function<void()> make;
        float distance; // of the hit along +z from the origin; < 0 for none
    } const steps[] = {
        {"the object moves",
         [&] {
             box->transform().SetLocalPosition({0, 0, 20});
         },
         19.5f},
        {"its parent moves",
         [&] {
             parent->transform().SetPosition({0, 0, -5});
         },
         14.5f},
        {"its parent scales",
         [&] {
             // The centre moves to -5 + 20 * 0.5 = 5 and the half depth shrinks to 0.25, giving
             // 4.75.
             parent->transform().SetLocalScale({1, 1, 0.5f});
         },
         4.75f},
        {"its own scale",
         [&] {
             box->transform().SetLocalScale({1, 1, 4});
         },
         4},
        {"its size field",
         [&] {
             box->size = {1, 1, 0.5f};
         },
         4.5f},
        {"its centre field",
         [&] {
             // The offset is scaled too: 2 * 4 * 0.5 = 4 puts the centre at z 9, and the half
             // depth of 0.5 gives 8.5.
             box->center = {0, 0, 2};
         },
         8.5f},
        {"it turns aside about its parent",
         [&] {
             // The pivot is the parent's own position, so the parent turns in place and swings the
             // box off the ray.
             parent->transform().RotateAround({0, 0, -5}, {0, 1, 0}, 90);
         },
         -1},
        {"it leaves its parent", [&] { box->transform().SetParent(nullptr, false); }, 27},
    };
    // The last step keeps the local values and loses the parent's: centre 20 + 2 * 4 = 28, half
    // depth 1, distance 27.
    for (const Step& step : steps) {
        step.make();
        const bool hits = Physics::Raycast(ray, hit);
        EXPECT_EQ(hits, step.distance >= 0) << step.change;
        if (hits && step.distance >= 0) {
            EXPECT_NEAR(hit.distance, step.distance, 1e-4f) << step.change;
        }
    }
}

TEST_F(ColliderSyncTest, DisabledInactiveAndDestroyedCollidersAreNeverHit) {
    auto* box = Box("Box", {0, 0, 10});
    GameObject* parent = GameObject::Create("Parent");
    box->transform().SetParent(&parent->transform());
    EXPECT_EQ(FirstAlongZ(), "Box");

    box->SetEnabled(false);
    EXPECT_EQ(FirstAlongZ(), "");
    box->SetEnabled(true);
    EXPECT_EQ(FirstAlongZ(), "Box");

    // The box's own enabled flag stays on; an inactive parent is enough to take it out.
    parent->SetActive(false);
    EXPECT_EQ(FirstAlongZ(), "");
    parent->SetActive(true);
    EXPECT_EQ(FirstAlongZ(), "Box");

    // Destroyed at the end of the frame: hittable until then, gone after.
    Engine::Destroy(parent);
    EXPECT_EQ(FirstAlongZ(), "Box");
    Frames(1);
    EXPECT_EQ(FirstAlongZ(), "");

    auto* other = Box("Other", {0, 0, 12});
    Engine::DestroyImmediate(other);
    EXPECT_EQ(FirstAlongZ(), "");
    // Both the box destroyed with its parent and the component destroyed directly have left the
    // world, not merely stopped being hit.
    EXPECT_EQ(PhysicsWorld::Current().colliderCount(), 0u);

    // It stands in front of the next box, at 12 against 14, so it would be hit first if it still
    // counted.
    auto* inactive = Box("Inactive", {0, 0, 12});
    inactive->gameObject().SetActive(false);
    auto* added = Box("Added", {0, 0, 14}); // added to an object that is active: at once
    EXPECT_EQ(FirstAlongZ(), "Added");
    Engine::DestroyImmediate(added); // the component alone
    EXPECT_EQ(FirstAlongZ(), "");
}

TEST_F(ColliderSyncTest, ACollidersBoundsAreWhereItsTransformPutsIt) {
    auto* sphere = Place<SphereCollider>("Marker", {4, 0, 10}, {}, {2, 2, 2});
    sphere->center = {0, 3, 0};
    sphere->radius = 1.5f;
    Bounds b = sphere->bounds();
    // The local centre is scaled before the position is added: 3 * 2 = 6 in y. The radius becomes
    // 1.5 * 2 = 3.
    EXPECT_EQ(b.center, Vector3(4, 6, 10));
    EXPECT_EQ(b.extents, Vector3(3, 3, 3));
    sphere->transform().SetPosition({0, 0, 0});
    // Bounds read right after a move are already the new ones.
    EXPECT_EQ(sphere->bounds().center, Vector3(0, 6, 0));
}

} // namespace
