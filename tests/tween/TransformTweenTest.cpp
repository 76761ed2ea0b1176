/*
 * Runs the transform helpers of Tweens on game objects and checks where they end, what they leave
 * alone on the way and what happens when the object goes away. The fixture hangs a child under a
 * parent that is moved, turned and scaled, so world and local values differ and a mix-up between
 * them shows. Tests that need no parent create their own object. One second is 60 frames.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/tween/TweenFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::ElementsAre;
using tween_test::Host;

namespace {

/// World positions go through the parent's matrix on each write, so they hold to rounding only.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTweens : public tween_test::TweenFixture {
protected:
    // The initialisers below run before this body, so both objects exist when they are linked.
    // Local (1, 1, 1) is doubled to (2, 2, 2), turned to (2, 2, -2) and shifted by 5 along x,
    // which puts the child at (7, 2, -2) in the world.
    TransformTweens() {
        parent->SetPosition({5, 0, 0});
        parent->SetRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        child->SetParent(parent, false);
        child->SetLocalPosition({1, 1, 1});
    }
    Transform* parent = &GameObject::Create("Parent")->transform();
    Transform* child = &GameObject::Create("Child")->transform();
};

TEST_F(TransformTweens, EachHelperEndsOnItsEndValue) {
    // One row per helper: make starts a one-second tween on the child and expectEnd checks the
    // result. The single-axis rows also expect the other two axes to keep their starting values.
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        std::function<void(Transform&)> expectEnd;
    };
    const Case cases[] = {
        {"Move",
         [](Transform& t) {
             return Tweens::Move(t, {1, 2, 3}, 1);
         },
         [](Transform& t) { ExpectNear(t.position(), Vector3(1, 2, 3)); }},
        {"MoveX", [](Transform& t) { return Tweens::MoveX(t, 7, 1); },
         [](Transform& t) { ExpectNear(t.position(), Vector3(7, 2, -2)); }},
        {"MoveY", [](Transform& t) { return Tweens::MoveY(t, 7, 1); },
         [](Transform& t) { ExpectNear(t.position(), Vector3(7, 7, -2)); }},
        {"MoveZ", [](Transform& t) { return Tweens::MoveZ(t, 7, 1); },
         [](Transform& t) { ExpectNear(t.position(), Vector3(7, 2, 7)); }},
        {"MoveLocal",
         [](Transform& t) {
             return Tweens::MoveLocal(t, {0.5f, 0.25f, 3}, 1);
         },
         [](Transform& t) {
             EXPECT_EQ(t.localPosition().x, 0.5f);
             EXPECT_EQ(t.localPosition().y, 0.25f);
             EXPECT_EQ(t.localPosition().z, 3.0f);
         }},
        {"MoveLocalY", [](Transform& t) { return Tweens::MoveLocalY(t, -4, 1); },
         [](Transform& t) {
             EXPECT_EQ(t.localPosition().y, -4.0f);
             EXPECT_EQ(t.localPosition().x, 1.0f);
             EXPECT_EQ(t.localPosition().z, 1.0f);
         }},
        {"Rotate",
         [](Transform& t) {
             return Tweens::Rotate(t, {30, 45, 60}, 1);
         },
         [](Transform& t) {
             // Compares the angle between the two orientations, because one rotation can be
             // written with different Euler angles or with a quaternion of opposite sign.
             EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(30, 45, 60)), 1e-2f);
         }},
        {"RotateLocal",
         [](Transform& t) {
             return Tweens::RotateLocal(t, {0, 120, 0}, 1);
         },
         [](Transform& t) {
             EXPECT_LT(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0, 120, 0)), 1e-2f);
         }},
        {"RotateQuaternion",
         [](Transform& t) { return Tweens::RotateQuaternion(t, Quaternion::Euler(90, 0, 0), 1); },
         [](Transform& t) {
             EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Euler(90, 0, 0)), 1e-2f);
         }},
        {"Scale", [](Transform& t) { return Tweens::Scale(t, 1, 1); },
         [](Transform& t) {
             EXPECT_EQ(t.localScale().x, 1.0f);
             EXPECT_EQ(t.localScale().y, 1.0f);
             EXPECT_EQ(t.localScale().z, 1.0f);
         }},
        {"Scale by axis",
         [](Transform& t) {
             return Tweens::Scale(t, {0.3f, 1.7f, 2}, 1);
         },
         [](Transform& t) {
             EXPECT_EQ(t.localScale().x, 0.3f);
             EXPECT_EQ(t.localScale().y, 1.7f);
             EXPECT_EQ(t.localScale().z, 2.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one child, so its pose is set back first; otherwise a row would start
        // from the previous row's end and the axes it leaves alone would not match.
        child->SetLocalPosition({1, 1, 1});
        child->SetLocalRotation(Quaternion::Euler(10, 20, 30));
        child->SetLocalScale({0.25f, 0.25f, 0.25f});
        Tween t = c.make(*child);
        Frames(59);
        EXPECT_TRUE(t.IsActive());
        Frame();
        EXPECT_FALSE(t.IsActive());
        c.expectEnd(*child);
    }
}

TEST_F(TransformTweens, AnAxisMoveLeavesTheOtherAxesAsTheyAreEachFrame) {
    Transform& walker = GameObject::Create("Walker")->transform();
    Host* wind = walker.gameObject().AddComponent<Host>();
    // Moves y and z during the same frames as the tween, which would undo this if it wrote back a
    // whole stored position. Sixty steps of 0.5 and 1 add up to exactly 30 and 60 in floats, so
    // the checks can be exact.
    wind->onUpdate = [&] { walker.Translate({0, 0.5f, 1}, Transform::Space::World); };
    Tweens::MoveX(walker, 10, 1);
    Frames(60);
    EXPECT_EQ(walker.position().x, 10.0f);
    EXPECT_EQ(walker.position().y, 30.0f);
    EXPECT_EQ(walker.position().z, 60.0f);
}

TEST_F(TransformTweens, RotationsTakeTheShorterWayRound) {
    Transform& t = GameObject::Create("Compass")->transform();
    t.SetEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees by way of 0 and 340 the other way, so halfway is the identity
    // on the short route and 180 on the long one.
    Tweens::Rotate(t, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(t.rotation(), Quaternion::Identity()), 0.01f); // through 0, not 180
}

TEST_F(TransformTweens, AMoveAfterADelayStartsFromWhereTheObjectThenIs) {
    Transform& t = GameObject::Create("Cart")->transform();
    Tweens::Move(t, {10, 0, 0}, 1).SetDelay(1.5f).SetEase(Ease::Linear);
    Frames(45);
    // Halfway through the 90-frame delay. At frame 120 the move is 30 frames in and has gone from
    // 4 to 4 + 6 / 2 = 7; from the old start of 0 it would be at 5.
    t.SetPosition({4, 0, 0});
    Frames(75);
    EXPECT_NEAR(t.position().x, 7, 1e-3f);
    Frames(30);
    EXPECT_EQ(t.position().x, 10.0f);
}

TEST_F(TransformTweens, TheyTargetTheGameObject) {
    Tween move = Tweens::Move(*child, {0, 0, 0}, 1);
    Tween scale = Tweens::Scale(*child, 3, 1);
    Tween punch = Tweens::PunchScale(*child, {1, 1, 1}, 1);
    Tween onParent = Tweens::Scale(*parent, 3, 1);
    // Killing by game object finds the three tweens on the child though they were made from its
    // transform, and leaves the parent's alone.
    EXPECT_EQ(Tweens::Kill(&child->gameObject()), 3);
    EXPECT_FALSE(move.IsActive() || scale.IsActive() || punch.IsActive());
    EXPECT_TRUE(onParent.IsActive());
    EXPECT_EQ(Tweens::Kill(parent), 1); // the transform itself names them too
}

TEST_F(TransformTweens, ATweenOfADestroyedTransformEndsWithoutTouchingIt) {
    Tween scale = Tweens::Scale(*child, 3, 1).OnUpdate(Note("update")).OnComplete(Note("complete"));
    Tween punch = Tweens::PunchScale(*child, {1, 1, 1}, 1).OnUpdate(Note("punch update"));
    Frames(10);
    Engine::Destroy(&parent->gameObject()); // the child goes with it, at the end of the frame
    Frame();
    // The tweens can still update in the frame that ends with the destruction, so those entries
    // are dropped before checking for silence.
    journal.clear();
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TransformTweens, APunchSwingsAroundTheStartScaleAndEndsExactlyOnIt) {
    struct Case {
        float elasticity;
        int vibrato;
    };
    // Vibrato is the number of outward swings counted below. Elasticity is how far the scale dips
    // past its start relative to the way out: with 0.5, a largest swing of 0.8 goes with a dip
    // near 0.4.
    for (Case c : {Case{0, 3}, Case{0.5f, 3}, Case{1, 5}}) {
        SCOPED_TRACE(c.elasticity);
        Transform& t = GameObject::Create("Chest")->transform();
        t.SetLocalScale({2, 2, 2});
        Tween punch = Tweens::PunchScale(t, {1, 0.5f, 0}, 1, c.vibrato, c.elasticity).SetEase(Ease::Linear);
        float most = 0, least = 0;
        int swingsOut = 0;
        bool out = false;
        for (int i = 0; i < 60; ++i) {
            Frame();
            const float d = t.localScale().x - 2;
            most = std::max(most, d);
            least = std::min(least, d);
            EXPECT_NEAR(t.localScale().y - 2, d / 2, 1e-5f); // along the punch
            EXPECT_EQ(t.localScale().z, 2.0f);
            // Counts a swing only on the frame that first passes the threshold, with out holding
            // the previous frame's state. The threshold keeps rounding noise from counting as a
            // swing.
            swingsOut += (d > 1e-4f && !out) ? 1 : 0;
            out = d > 1e-4f;
        }
        EXPECT_FALSE(punch.IsActive());
        EXPECT_EQ(t.localScale().x, 2.0f);
        EXPECT_EQ(t.localScale().y, 2.0f);
        EXPECT_EQ(swingsOut, c.vibrato);
        EXPECT_GT(most, 0.5f);
        if (c.elasticity == 0)
            EXPECT_EQ(least, 0.0f); // never smaller than it was
        else
            EXPECT_NEAR(-least / most, c.elasticity, 0.2f);
    }
}

} // namespace
