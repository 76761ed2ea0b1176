// Collision and trigger messages: who gets them, in what order, with what contact data; triggers made
// by code at run time; colliders and bodies leaving the world while touching.

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/physics/ContactRecorder.h"
#include "tests/physics/PhysicsTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

using namespace engine;
using physics_test::ContactRecorder;
using testing::ElementsAre;

namespace {

class ContactMessagesTest : public physics_test::PhysicsTest {
protected:
    ContactMessagesTest() { Time::SetFixedDeltaTime(testing_support::kFrameTime); } // one step a frame

    /// Records the messages of `go` into the journal.
    ContactRecorder* Listen(GameObject& go, bool stays = true) {
        auto* r = go.AddComponent<ContactRecorder>();
        r->journal = &journal;
        r->recordStays = stays;
        return r;
    }
    /// A sphere of radius 0.5 with a body.
    Rigidbody* Ball(const std::string& name, Vector3 position) {
        SphereCollider* sphere = Place<SphereCollider>(name, position);
        sphere->radius = 0.5f;
        return sphere->gameObject().AddComponent<Rigidbody>();
    }
    /// A static 10 x 1 x 10 slab whose top is at y 0.
    BoxCollider* Ground() {
        BoxCollider* box = Box("Ground", {0, -0.5f, 0});
        box->size = {10, 1, 10};
        return box;
    }

    std::vector<std::string> journal;
};

TEST_F(ContactMessagesTest, AKinematicBodyPassingThroughATriggerEntersStaysAndExits) {
    BoxCollider* gate = Box("Gate", {0, 0, 0});
    gate->isTrigger = true;
    Rigidbody* ball = Ball("Ball", {-2, 0, 0});
    ball->isKinematic = true;
    Listen(gate->gameObject());
    Listen(ball->gameObject());

    // 0.25 m a step from x = -2: the ball overlaps the unit box from x -1 to 1 (touching at the ends).
    for (int i = 0; i < 16; ++i) {
        ball->MovePosition(ball->transform().position() + Vector3(0.25f, 0, 0));
        Frames(1);
    }
    ASSERT_GE(journal.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 4),
                ElementsAre("Gate TriggerEnter Ball", "Ball TriggerEnter Gate", "Gate TriggerStay Ball",
                            "Ball TriggerStay Gate"));
    EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()),
                ElementsAre("Gate TriggerExit Ball", "Ball TriggerExit Gate"));
    const auto stays = std::count_if(journal.begin(), journal.end(),
                                     [](const std::string& l) { return l == "Gate TriggerStay Ball"; });
    EXPECT_GE(stays, 5);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ContactMessagesTest, AColliderMadeATriggerByCodeLetsBodiesThroughWithTriggerMessages) {
    struct Case {
        const char* name;
        bool madeTrigger;
        std::vector<std::string> heard;
        bool fallsThrough;
    } const cases[] = {
        {"solid", false, {"Ball CollisionEnter Floor"}, false},
        {"made a trigger after creation", true, {"Ball TriggerEnter Floor", "Ball TriggerExit Floor"}, true},
    };
    for (const Case& c : cases) {
        BoxCollider* floor = Box("Floor", {0, 0, 0});
        floor->size = {4, 0.2f, 4};
        Rigidbody* ball = Ball("Ball", {0, 2, 0});
        Listen(ball->gameObject(), false);
        Frames(2);
        if (c.madeTrigger)
            floor->isTrigger = true; // as the portal does with its box once it is enabled
        Frames(90);
        EXPECT_EQ(journal, c.heard) << c.name;
        EXPECT_EQ(ball->transform().position().y < -1, c.fallsThrough) << c.name;
        Engine::DestroyImmediate(&floor->gameObject());
        Engine::DestroyImmediate(&ball->gameObject());
        journal.clear();
    }
}

TEST_F(ContactMessagesTest, OnlyPairsWithABodyRaiseMessages) {
    BoxCollider* zone = Box("Zone", {0, 0, 0});
    zone->isTrigger = true;
    Listen(zone->gameObject());
    Listen(Box("Post", {0.2f, 0, 0})->gameObject()); // static, inside the static trigger
    Frames(5);
    EXPECT_TRUE(journal.empty());
    BoxCollider* cart = Box("Cart", {0, 0, 0}); // overlapping both, with a body
    cart->gameObject().AddComponent<Rigidbody>()->isKinematic = true;
    Listen(cart->gameObject());
    Frames(1);
    // The trigger and the kinematic body meet; a kinematic body and a static solid do not.
    EXPECT_THAT(journal, ElementsAre("Zone TriggerEnter Cart", "Cart TriggerEnter Zone"));
}

TEST_F(ContactMessagesTest, ALandingRaisesCollisionEnterOnBothSidesWithItsContact) {
    BoxCollider* ground = Ground();
    Rigidbody* ball = Ball("Ball", {1, 3, 2});
    ContactRecorder* ballSide = Listen(ball->gameObject(), false);
    ContactRecorder* groundSide = Listen(ground->gameObject(), false);
    Collision enter;
    ballSide->onMessage = [&](const std::string& m) {
        if (m == "CollisionEnter")
            enter = ballSide->lastCollision;
    };
    Frames(120);
    EXPECT_THAT(journal, ElementsAre("Ground CollisionEnter Ball", "Ball CollisionEnter Ground"));

    EXPECT_EQ(enter.collider.Get(), ground);
    EXPECT_EQ(enter.rigidbody.Get(), nullptr);
    ASSERT_GE(enter.contactCount(), 1);
    const ContactPoint& contact = enter.contacts.front();
    EXPECT_NEAR(contact.point.x, 1, 0.02f);
    EXPECT_NEAR(contact.point.y, 0, 0.02f);
    EXPECT_NEAR(contact.point.z, 2, 0.02f);
    EXPECT_NEAR(contact.normal.y, 1, 1e-3f); // out of the ground, towards the ball
    EXPECT_EQ(contact.thisCollider.Get(), ball->gameObject().GetComponent<Collider>());
    EXPECT_EQ(contact.otherCollider.Get(), ground);
    // The ground came at the ball at the speed of the fall from 2.5 m.
    EXPECT_NEAR(enter.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.5f), 0.3f);
    EXPECT_GT(enter.impulse.y, 0);

    const Collision& fromGround = groundSide->lastCollision;
    EXPECT_EQ(fromGround.collider.Get(), ball->gameObject().GetComponent<Collider>());
    EXPECT_EQ(fromGround.rigidbody.Get(), ball);
    ASSERT_GE(fromGround.contactCount(), 1);
    EXPECT_NEAR(fromGround.contacts.front().normal.y, -1, 1e-3f);

    // At rest it stays in contact: stays every step, no exit.
    journal.clear();
    ballSide->recordStays = true;
    Frames(30);
    EXPECT_EQ(journal.size(), 30u);
    EXPECT_EQ(journal.back(), "Ball CollisionStay Ground");
}

TEST_F(ContactMessagesTest, ABodyLeavingMidContactEndsItsContactsWithoutAnError) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> leave;
        int framesBeforeExit; // the exit comes at once (0) or at the next step (1)
    } const cases[] = {
        {"its object destroyed", [](Rigidbody& b) { Engine::Destroy(&b.gameObject()); }, 1},
        {"destroyed at once", [](Rigidbody& b) { Engine::DestroyImmediate(&b.gameObject()); }, 0},
        {"its collider disabled",
         [](Rigidbody& b) { b.gameObject().GetComponent<Collider>()->SetEnabled(false); }, 0},
        {"its object deactivated", [](Rigidbody& b) { b.gameObject().SetActive(false); }, 0},
        {"the body removed", [](Rigidbody& b) { Engine::DestroyImmediate(&b); }, 1},
    };
    for (const Case& c : cases) {
        BoxCollider* ground = Ground();
        Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
        Listen(ground->gameObject(), false);
        Frames(10);
        ASSERT_THAT(journal, ElementsAre("Ground CollisionEnter Ball")) << c.name;
        journal.clear();
        c.leave(*ball);
        if (c.framesBeforeExit > 0) {
            EXPECT_TRUE(journal.empty()) << c.name;
            Frames(c.framesBeforeExit);
        }
        EXPECT_THAT(journal, ElementsAre("Ground CollisionExit Ball")) << c.name;
        Frames(5);
        EXPECT_EQ(journal.size(), 1u) << c.name;
        EXPECT_EQ(log.ErrorCount(), 0) << c.name;
        Engine::DestroyImmediate(&ground->gameObject());
        if (GameObject* left = Engine::Find("Ball"))
            Engine::DestroyImmediate(left);
        Frames(1);
        journal.clear();
    }
}

TEST_F(ContactMessagesTest, AHandlerThatDestroysWhatItTouchesEndsTheFrameCleanly) {
    BoxCollider* ground = Ground();
    ContactRecorder* recorder = Listen(ground->gameObject(), false);
    Ball("Ball", {-1, 2, 0});
    Ball("Ball", {1, 2, 0});
    recorder->onMessage = [&](const std::string& m) {
        if (m == "CollisionEnter")
            Engine::DestroyImmediate(recorder->lastCollision.gameObject());
    };
    Frames(90);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Ground CollisionEnter Ball"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Ground CollisionExit Ball"), 2);
    EXPECT_EQ(engine->Service<PhysicsWorld>().contactCount(), 0u);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
