/*
 * Checks how transforms combine poses through parent links, convert between spaces, list their
 * children and pass active state down. The tests build small hierarchies of game objects on the
 * EngineTest fixture, whose captured log one of them reads. World results are compared with a
 * tolerance, as rotations leave rounding errors.
 */
#include "engine/core/Engine.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Transforms : public testing_support::EngineTest {};

// The tolerance is absolute and applies to each component on its own, which suits the small
// coordinates used here.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Transforms, ParentingKeepsTheWorldPoseOrTheLocalOne) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    parent->transform().SetEulerAngles(Vector3(0, 90, 0));
    GameObject* a = GameObject::Create("A");
    a->transform().SetPosition(Vector3(0, 0, 5));
    // Keeping the world pose means the local one has to change: seen from a parent at (10, 0, 0)
    // turned 90 degrees, the world point (0, 0, 5) becomes local (-5, 0, -10).
    a->transform().SetParent(&parent->transform(), true);
    ExpectNear(a->transform().position(), Vector3(0, 0, 5));

    GameObject* b = GameObject::Create("B");
    b->transform().SetLocalPosition(Vector3(0, 0, 1));
    // Here the local values stay and the world pose moves: the parent's turn takes (0, 0, 1) to
    // (1, 0, 0), and adding (10, 0, 0) gives (11, 0, 0).
    b->transform().SetParent(&parent->transform(), false);
    ExpectNear(b->transform().localPosition(), Vector3(0, 0, 1));
    ExpectNear(b->transform().position(), Vector3(11, 0, 0)); // forward of a parent turned 90 degrees is +x
    ExpectNear(b->transform().forward(), Vector3(1, 0, 0));
}

TEST_F(Transforms, ConversionsBetweenSpacesRoundTrip) {
    GameObject* go = GameObject::Create("Body");
    go->transform().SetPosition(Vector3(1, 2, 3));
    go->transform().SetEulerAngles(Vector3(0, 45, 0));
    // A scale other than 1 is what tells the conversions apart below: a direction is only rotated
    // and keeps length 1, while a vector is scaled as well and gets length 2.
    go->transform().SetLocalScale(Vector3(2, 2, 2));
    Vector3 p(0.5f, -1, 4);
    ExpectNear(go->transform().InverseTransformPoint(go->transform().TransformPoint(p)), p);
    ExpectNear(go->transform().InverseTransformDirection(go->transform().TransformDirection(p)), p);
    EXPECT_NEAR(go->transform().TransformDirection(Vector3(0, 0, 1)).Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(go->transform().TransformVector(Vector3(0, 0, 1)).Magnitude(), 2.0f, 1e-5f);
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    GameObject* go = GameObject::Create("Door");
    // Negative angles come back with 360 added: -30 as 330 and -90 as 270. The pitch stays well
    // away from 90 degrees, where yaw and roll can no longer be told apart.
    go->transform().SetLocalEulerAngles(Vector3(-30, -90, 0));
    Vector3 e = go->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 330, 1e-3f);
    EXPECT_NEAR(e.y, 270, 1e-3f);
}

TEST_F(Transforms, ChildrenByIndexAndNameAndLookAt) {
    GameObject* origin = GameObject::Create("Origin");
    for (const char* n : {"Camera", "Trackables"}) {
        GameObject* c = GameObject::Create(n);
        c->transform().SetParent(&origin->transform());
    }
    // Deactivating a child does not take it out of the list: it still counts and keeps its index
    // 0. Only Children(false) leaves it out.
    origin->transform().GetChild(0)->gameObject().SetActive(false);
    EXPECT_EQ(origin->transform().childCount(), 2);
    EXPECT_EQ(origin->transform().GetChild(1)->gameObject().name(), "Trackables");
    // An index past the end gives null, so callers have to check before dereferencing.
    EXPECT_EQ(origin->transform().GetChild(2), nullptr);
    EXPECT_EQ(origin->transform().Find("Trackables"), origin->transform().GetChild(1));
    EXPECT_EQ(origin->transform().Children(false).size(), 1u);
    EXPECT_EQ(origin->transform().Children(true).size(), 2u);

    Transform& arrow = *origin->transform().GetChild(1);
    arrow.LookAt(Vector3(5, 0, 0));
    ExpectNear(arrow.forward(), Vector3(1, 0, 0));
}

TEST_F(Transforms, AnObjectCannotBecomeItsOwnAncestor) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform().SetParent(&a->transform());
    // Accepting this would close a loop in which a walk up the parents never ends. The call is
    // refused with a logged error, and A stays a root.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains("its own ancestor", LogLevel::Error));
}

TEST_F(Transforms, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    // Counts the callbacks, so a missing or doubled one shows.
    struct Probe : Behaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* hiddenParent = GameObject::Create("Hidden");
    hiddenParent->SetActive(false);
    GameObject* go = GameObject::Create("Probe");
    Probe* p = go->AddComponent<Probe>();
    go->transform().SetParent(&hiddenParent->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform().SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    // Adding the component to an active object enables it once, moving under the hidden parent
    // disables it once, and moving back to the root enables it again. The object's own active flag
    // is never touched.
    EXPECT_EQ(p->enables, 2);
    EXPECT_EQ(p->disables, 1);
}

} // namespace
