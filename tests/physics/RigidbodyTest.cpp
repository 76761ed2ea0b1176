// Rigid bodies in the fixed step: gravity and landing, forces in each mode, constraints, kinematic
// moves, and the pose written back to the object.

#include "engine/physics/Rigidbody.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsTest.h"

#include <functional>

using namespace engine;

namespace {

// The tests count time in frames, and their expected values hold only because each frame is
// exactly one physics step.
class RigidbodyTest : public physics_test::PhysicsTest {
protected:
    RigidbodyTest() { Time::SetFixedDeltaTime(testing_support::kFrameTime); } // one step a frame

    /// A sphere of radius 0.5 with a body, at `position`.
    Rigidbody* Ball(const std::string& name, Vector3 position) {
        // The collider goes on first and the body joins the same object, so the sphere becomes the
        // body's own shape.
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
};

/// Calls `call` in every FixedUpdate.
class FixedCall : public Behaviour {
public:
    // Has to be set before the next fixed step: calling an empty std::function throws.
    std::function<void()> call;
    void FixedUpdate() override { call(); }
};

TEST_F(RigidbodyTest, ABodyFallsUnderGravityAndComesToRestOnABox) {
    Ground();
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    // The ball drops 0.5 * 9.81 * 0.25 = 1.23 m in this time, to about 3.77, well above the slab.
    // Moving in steps departs a little from the closed formula, hence the tolerance of 0.05.
    Frames(30); // half a second, in the air all the way
    const float t = 30 * testing_support::kFrameTime;
    EXPECT_NEAR(ball->transform().position().y, 5 - 0.5f * 9.81f * t * t, 0.05f);
    EXPECT_NEAR(ball->velocity().y, -9.81f * t, 0.2f);

    // Falling 4.5 m takes about 0.96 s, so of the 3 s in total some 2 s are left for the ball to
    // settle.
    Frames(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f); // resting on the slab's top
    EXPECT_NEAR(ball->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(ball->velocity().Magnitude(), 0, 0.05f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Force and Impulse divide by the mass, Force and Acceleration multiply by the step. That gives
// 0.033, 0.067, 2 and 4 m/s.
TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityByItsRule) {
    // A 2 kg body without gravity, given (4, 0, 0) once before one step of 1/60 s.
    const float step = testing_support::kFrameTime;
    struct Case {
        Rigidbody::ForceMode mode;
        float speed;
    } const cases[] = {
        {Rigidbody::ForceMode::Force, 4 / 2.0f * step},
        {Rigidbody::ForceMode::Acceleration, 4 * step},
        {Rigidbody::ForceMode::Impulse, 4 / 2.0f},
        {Rigidbody::ForceMode::VelocityChange, 4},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Body", {0, 0, 0});
        body->mass = 2;
        body->useGravity = false;
        body->AddForce({4, 0, 0}, c.mode);
        Frames(1);
        EXPECT_NEAR(body->velocity().x, c.speed, 1e-4f) << static_cast<int>(c.mode);
        Frames(1); // forces last one step; impulses are not applied again
        EXPECT_NEAR(body->velocity().x, c.speed, 1e-4f) << static_cast<int>(c.mode);
        // Two full steps of travel show that the new speed already moves the body in the step that
        // applies it. Moving first and accelerating after would give only one.
        EXPECT_NEAR(body->transform().position().x, 2 * step * c.speed, 1e-4f) << static_cast<int>(c.mode);
        // The next case places its body at the same spot, so this one has to be gone by then.
        Engine::DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForcesAndTorquesActInTheObjectsOwnAxes) {
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->useGravity = false;
    // Any angular drag would take a little off the spin of 2 expected below.
    body->angularDrag = 0;
    body->transform().SetEulerAngles({0, 90, 0});
    // After the turn this is world +x, so a push along local z has to come out along x.
    const Vector3 forward = body->transform().forward();
    body->AddRelativeForce({0, 0, 3}, Rigidbody::ForceMode::VelocityChange);
    body->AddRelativeTorque({0, 0, 2}, Rigidbody::ForceMode::VelocityChange);
    Frames(1);
    EXPECT_NEAR(Vector3::Distance(body->velocity(), forward * 3), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(body->angularVelocity(), forward * 2), 0, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->useGravity = false;
    body->drag = 3;
    body->SetVelocity({6, 0, 0});
    Frames(10);
    // Each step divides the speed by 1 + 3 / 60 = 1.05, so ten steps leave 6 / 1.6289 = 3.683.
    // Exact exponential decay would give 3.639, which the tolerance tells apart.
    const float perStep = 1 / (1 + 3 * testing_support::kFrameTime);
    EXPECT_NEAR(body->velocity().x, 6 * std::pow(perStep, 10.0f), 1e-3f);
}

// Every body gets the same push, spin and gravity; only the constraints differ. The thresholds
// suit ten steps, 1/6 s: a free body falls about 0.14 m, slides 0.17 m and turns far more than 1
// degree.
TEST_F(RigidbodyTest, ConstraintsHoldTheFrozenAxes) {
    struct Case {
        const char* name;
        int constraints;
        bool falls, slides, spins;
    } const cases[] = {
        {"free", Rigidbody::None, true, true, true},
        {"position y frozen", Rigidbody::FreezePositionY, false, true, true},
        {"position frozen", Rigidbody::FreezePosition, false, false, true},
        {"rotation frozen", Rigidbody::FreezeRotation, true, true, false},
        {"all frozen", Rigidbody::FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Body", {0, 10, 0});
        body->constraints = c.constraints;
        body->AddForce({1, 0, 0}, Rigidbody::ForceMode::VelocityChange);
        body->AddTorque({0, 5, 0}, Rigidbody::ForceMode::VelocityChange);
        Frames(10);
        const Vector3 p = body->transform().position();
        EXPECT_EQ(p.y < 9.9f, c.falls) << c.name;
        EXPECT_EQ(p.x > 0.1f, c.slides) << c.name;
        EXPECT_EQ(Quaternion::Angle(body->transform().rotation(), Quaternion::Identity()) > 1, c.spins)
            << c.name;
        Engine::DestroyImmediate(&body->gameObject());
    }
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsMovesAndPushesDynamicBodies) {
    Ground();
    Rigidbody* ball = Ball("Ball", {2, 0.5f, 0});
    // The pusher's front face starts at x 0.5 and the ball's near side at 1.5, so the pusher
    // travels 1 m before they touch.
    BoxCollider* pusher = Box("Pusher", {0, 0.5f, 0});
    Rigidbody* kinematic = pusher->gameObject().AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    auto* mover = pusher->gameObject().AddComponent<FixedCall>();
    // Assigned before any frame runs, as FixedCall calls it unconditionally. It asks for one
    // step's travel from wherever the body is now.
    mover->call = [&] {
        kinematic->MovePosition(kinematic->transform().position() +
                                Vector3(1, 0, 0) * Time::FixedDeltaTime());
    };
    Frames(1);  // FixedUpdate runs from the frame after Start
    Frames(60); // 1 m/s for a second
    EXPECT_NEAR(pusher->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-6f); // no gravity, not pushed back
    // Nobody set this velocity: it follows from the moves, 1/60 m in 1/60 s.
    EXPECT_NEAR(kinematic->velocity().x, 1, 1e-3f);

    Frames(120);
    EXPECT_NEAR(pusher->transform().position().x, 3, 1e-3f);
    // With the face at 3.5 and a radius of 0.5 the ball's centre belongs at 4 or beyond; 0.1 is
    // left for overlap at the contact.
    EXPECT_GT(ball->transform().position().x, 3.9f); // pushed ahead of the box's face at 3.5

    // A frame of 0 s steps nothing: no move, and the velocity is not derived from it.
    const Vector3 before = pusher->transform().position();
    // Dividing a move by this frame's zero time would ruin the velocity, so the last one has to
    // stay.
    Frames(1, 0);
    EXPECT_EQ(pusher->transform().position().x, before.x);
    EXPECT_NEAR(kinematic->velocity().x, 1, 1e-3f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
    Rigidbody* body = Ball("Body", {0, 0, 0});
    body->useGravity = false;
    body->SetVelocity({1, 0, 0});
    Frames(1);
    // This also puts x back to 0, so afterwards x holds one step of travel, not two. The jump must
    // not count as motion: 20 m in one step would be 1200 m/s.
    body->transform().SetPosition({0, 20, 0});
    Frames(1);
    EXPECT_NEAR(body->transform().position().y, 20, 1e-5f);
    EXPECT_NEAR(body->transform().position().x, testing_support::kFrameTime, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(RigidbodyTest, AKinematicBodyTurnedDynamicIsThrownByAnImpulseOfTheSameFrame) {
    Rigidbody* body = Ball("Hat", {0, 1, 0});
    body->isKinematic = true;
    // It must not be stored for later either: released together with the impulse below, it would
    // give about 7 m/s instead of 2.
    body->AddForce({0, 5, 0}, Rigidbody::ForceMode::Impulse); // ignored: kinematic
    Frames(5);
    EXPECT_EQ(body->transform().position().y, 1);
    body->isKinematic = false;
    // Given before any step has run with the body dynamic, yet it has to count. The next step
    // leaves 2 - 9.81 / 60 = 1.84 m/s.
    body->AddRelativeForce({0, 2, 0}, Rigidbody::ForceMode::Impulse);
    Frames(1);
    EXPECT_NEAR(body->velocity().y, 2 - 9.81f * testing_support::kFrameTime, 1e-3f);
}

TEST_F(RigidbodyTest, ChildCollidersMakeTheBodysShapeAndCentreOfMass) {
    Ground();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({0, 3, 0});
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    // The crate has no collider of its own; this child supplies the whole shape. Its local
    // position is set after parenting, so it ends up 0.5 above the crate's origin.
    BoxCollider* low = Place<BoxCollider>("Low", {0, 3, 0});
    low->transform().SetParent(&crate->transform());
    low->transform().SetLocalPosition({0, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(low->attachedRigidbody(), body);
    EXPECT_NEAR(body->worldCenterOfMass().y, crate->transform().position().y + 0.5f, 1e-4f);
    Frames(120);
    // The box's centre is 0.5 above the crate's origin and its half height is 0.5, so its
    // underside is level with that origin.
    EXPECT_NEAR(crate->transform().position().y, 0, 0.02f); // the child box rests on the ground
    EXPECT_NEAR(low->transform().position().y, 0.5f, 0.02f);

    // Without its parent the box belongs to no body. The count of 1 is the crate's body alone:
    // neither the loose box nor the ground adds one.
    low->transform().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(low->attachedRigidbody(), nullptr);
    EXPECT_EQ(engine->Service<PhysicsWorld>().bodyCount(), 1u);
}

} // namespace
