// Agents: walking a path to its end and stopping there, a body placed from the agent, and what a
// disabled agent reports.

#include "tests/nav/NavTest.h"

#include <cmath>

using namespace engine;

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class NavMeshAgentTest : public nav_test::NavTest {};

TEST_F(NavMeshAgentTest, AnAgentWalksAroundTheGravesAndStopsWithinItsStoppingDistance) {
    BurialGround();
    NavMeshAgent* agent = Agent({-3, 0, -3});
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 target(3, 0, -3); // the mausoleum is in the way
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPath::Status::PathComplete);
    float last = agent->remainingDistance();
    // The straight line is 6 long, so a path around the obstacle has to be longer.
    EXPECT_GT(last, 6.0f);

    int frames = 0;
    // The loop may run past the 20 seconds allowed below, so a slow walk fails that check with its
    // frame count, and an agent that never arrives still ends the test.
    for (; frames < 60 * 30; ++frames) {
        Frames(1);
        const Vector3 at = agent->transform().position();
        ASSERT_FALSE(nav_test::InsideFootprint(*mausoleum, at, 0.2f))
            << "frame " << frames << " at " << at.ToString();
        for (Transform* stone : graves->transform().children())
            ASSERT_FALSE(nav_test::InsideFootprint(stone->gameObject(), at, 0.2f)) << at.ToString();
        if (frames % 30 == 29) {
            const float remaining = agent->remainingDistance();
            // Progress is sampled every 30 frames. Within the stopping distance the agent may
            // already stand still, so the remainder no longer has to shrink.
            if (remaining > agent->stoppingDistance) {
                EXPECT_LT(remaining, last) << "frame " << frames;
            }
            last = remaining;
        }
        // Both conditions are needed: a speed of zero alone could mean it has not set off, and
        // distance alone could mean it is still braking.
        if (agent->velocity().SqrMagnitude() == 0 && agent->remainingDistance() <= agent->stoppingDistance)
            break;
    }
    EXPECT_LT(frames, 60 * 20) << "about 7 m at 0.6 m/s";
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.01f);
    const Vector3 offset = agent->transform().position() - target;
    // Height is left out, so only the distance along the ground counts.
    const float along = std::hypot(offset.x, offset.z);
    EXPECT_LE(along, agent->stoppingDistance + 0.02f);
    EXPECT_GE(along, agent->stoppingDistance - 0.05f) << "it brakes as it comes into its stopping distance";
    EXPECT_EQ(agent->nextPosition(), agent->transform().position());
    // Arriving does not clear the path.
    EXPECT_TRUE(agent->hasPath());
    // It faced where it walked: the last leg runs towards +x.
    EXPECT_GT(agent->transform().forward().x, 0.5f);
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheSimulatedPositionMoves) {
    BurialGround();
    NavMeshAgent* agent = Agent({-3, 0, 3});
    agent->updatePosition = false;
    agent->updateRotation = false;
    const Vector3 body = agent->transform().position();
    ASSERT_TRUE(agent->SetDestination({3, 0, 3}));
    Frames(60);
    EXPECT_EQ(agent->transform().position(), body);
    // 60 frames at 0.6 m/s cover at most about 0.6, so passing -2.7 leaves room for speeding up.
    EXPECT_GT(agent->nextPosition().x, -2.7f);
    EXPECT_NEAR(agent->velocity().Magnitude(), 0.6f, 0.05f);
    // The body's code pulls the simulated position back; it stays on the ground.
    agent->SetNextPosition({-3, 1, 3});
    EXPECT_NEAR(agent->nextPosition().x, -3, 0.01f);
    // The requested height of 1 is not kept: the position is put back on the mesh.
    EXPECT_NEAR(agent->nextPosition().y, 0, 0.05f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentReportsItsObjectsOwnPosition) {
    BurialGround();
    NavMeshAgent* agent = Agent({-3, 0, 3});
    agent->updatePosition = false;
    ASSERT_TRUE(agent->SetDestination({3, 0, 3}));
    Frames(30);
    // The two positions must have separated first, or the equality after disabling would prove
    // nothing.
    ASSERT_NE(agent->nextPosition(), agent->transform().position());

    agent->SetEnabled(false); // the banish flight carries the body from here on
    agent->transform().SetPosition({0, 2.6f, -3});
    // A point 2.6 above the ground shows that the raw transform position is reported, not one
    // snapped to the mesh.
    EXPECT_EQ(agent->nextPosition(), Vector3(0, 2.6f, -3));
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPath::Status::PathInvalid);
    Frames(10);
    EXPECT_EQ(agent->nextPosition(), Vector3(0, 2.6f, -3)) << "nothing moves it";
    EXPECT_FALSE(agent->SetDestination({3, 0, 3}));
    EXPECT_EQ(log.Count(LogLevel::Error, {"NavMeshAgent.SetDestination", "\"Creature\"", "not enabled"}), 1);

    // Enabled again, it stands at the mesh point nearest to its object.
    agent->transform().SetPosition({2, 0.5f, 3});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_LT(Vector3::Distance(agent->nextPosition(), {2, 0, 3}), 0.05f);
    // Disabling dropped the path, and enabling does not bring it back.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, AnAgentEnabledBeforeItsMeshIsPlacedOnceTheMeshIsBuilt) {
    NavMeshAgent* agent = Agent({1.8f, 0, 1.8f});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({-1.8f, 0, 1.8f}));
    EXPECT_EQ(log.Count(LogLevel::Error, {"NavMeshAgent.SetDestination", "not on a navigation mesh"}), 1);
    BurialGround();
    // Building the mesh is not enough by itself: the agent is checked only after a frame has run.
    Frames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-1.8f, 0, 1.8f}));
    // Its surface is rebuilt (the content moved a little): it is placed again and plans again.
    content->transform().SetPosition({0.1f, 0, 0});
    Frames(2);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    // The destination outlives the rebuild, and a new path is planned to it without another
    // SetDestination call.
    EXPECT_NEAR(agent->destination().x, -1.8f, 0.05f);
    const float remaining = agent->remainingDistance();
    Frames(30);
    // 30 frames at 0.6 m/s are about 0.3, so a drop of 0.2 shows that it is really walking the new
    // path.
    EXPECT_LT(agent->remainingDistance(), remaining - 0.2f);
}

} // namespace
