/*
 * Fixes the rules of the 3D vector: the length below which a vector has no direction, tolerant
 * equality, left-handed axes, and angles in degrees. The movement helpers are checked at their
 * limits, including overshoot, negative steps and zero length. SmoothDamp is compared with the
 * scalar version in Mathf, so a change to the spring there must be matched here. EXPECT_EQ on
 * vectors goes through the tolerant ==, while Near is used where a test states its own tolerance
 * or accepts its default.
 */
#include "engine/math/Vector3.h"

#include "tests/math/MathExpect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

TEST(Vector3Test, NormalisesOnlyAboveTheThreshold) {
    struct Case {
        Vector3 v;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},   {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, // length exactly 1e-5 does not exceed it
        {{0.0f, -9e-6f, 0.0f}, {0.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    // The copying and the in-place form are run on the same cases so that their thresholds cannot
    // drift apart.
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.v.Normalized(), c.expected, 1e-6f));
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        EXPECT_TRUE(Near(inPlace, c.expected, 1e-6f));
    }
}

TEST(Vector3Test, EqualityUsesTheSquaredDifferenceBelowOneTenBillionth) {
    Vector3 origin;
    EXPECT_TRUE(origin == Vector3(9.9e-6f, 0.0f, 0.0f));       // squared 9.8e-11
    EXPECT_FALSE(origin == Vector3(1e-5f, 0.0f, 0.0f));        // squared 1.00000001e-10 as a float
    // Three equal components add up: 3 * 5.7e-6^2 is about 9.7e-11, just under the limit, and
    // 5.8e-6 gives about 1.01e-10, just over it.
    EXPECT_TRUE(origin == Vector3(5.7e-6f, 5.7e-6f, 5.7e-6f)); // the whole difference counts
    EXPECT_FALSE(origin == Vector3(5.8e-6f, 5.8e-6f, 5.8e-6f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.001f));
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
}

TEST(Vector3Test, AnglesAreInDegreesAndSignedAboutAnAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f);
    // A zero vector has no direction, and the angle to it is defined as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    // Rounding can put the cosine of identical directions above 1; the clamp keeps acos finite.
    for (float s : {0.1f, 0.3f, 0.7f, 1.3f, 17.0f}) {
        Vector3 v(s, s * 3.0f, s * 7.0f);
        EXPECT_EQ(Vector3::Angle(v, v * 3.0f), 0.0f) << s;
    }
}

TEST(Vector3Test, ProjectionsSplitAVector) {
    Vector3 v(3, 4, 5);
    Vector3 n(0, 2, 0);
    // The normal need not be unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
    // is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, n), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, n), Vector3(3, 0, 5));
    // A normal this short counts as having no direction, which avoids dividing by a squared length
    // of 1e-12.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 1e-6f, 0)), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
}

TEST(Vector3Test, LengthLimitedMoves) {
    EXPECT_EQ(Vector3::ClampMagnitude({0, 6, 8}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), Vector3(0, 0, 4));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 40.0f), Vector3(0, 0, 10));
    // A negative step moves away from the target and is not clamped to 0.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -1.0f), Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), Vector3(3, 6, 9));
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, -1, 0.5f}), Vector3(2, -2, 1.5f));
}

TEST(Vector3Test, RotateTowardsTurnsByAtMostTheAngleAndResizes) {
    // The turn limit of RotateTowards is in radians, while Vector3::Angle reports degrees; PI / 4
    // is the 45 checked below.
    const float quarter = Mathf::PI / 4.0f;
    float s = std::sqrt(0.5f);
    // Turn limited, length moving from 1 towards 3 by 0.5.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3.0f, quarter, 0.5f),
                     Vector3(s, 0, s) * 1.5f));
    // Enough turn: lands on the target's direction.
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 2.0f, 1.0f), Vector3::Right()));
    // Opposite directions still turn, about some perpendicular axis.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), quarter, 0.0f);
    // The turning axis is arbitrary for opposite vectors, so only the angle and the length are
    // checked, not the direction.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), turned), 45.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.0f, 1e-6f);
    // A negative turn goes away from the target, but never past its opposite.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), -quarter, 0.0f),
                     Vector3(-s, 0, s)));
    // -10 radians is far more than the quarter turn left before the opposite of the target, so the
    // result stops at left.
    EXPECT_TRUE(
        Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), -10.0f, 0.0f), Vector3::Left()));
    // From zero length there is no direction to turn: it moves instead.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Zero(), {0, 0, 4}, 0.1f, 1.0f), {0, 0, 1}));
}

TEST(Vector3Test, SmoothDampMatchesTheScalarSpringAlongAnAxis) {
    Vector3 velocity;
    float scalarVelocity = 0.0f;
    // The velocity is both input and output: the call updates it, and a caller has to pass the
    // same variable on the next step.
    Vector3 output = Vector3::SmoothDamp(Vector3::Zero(), {10, 0, 0}, velocity, 1.0f, 0.1f);
    float scalar = Mathf::SmoothDamp(0.0f, 10.0f, scalarVelocity, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(output.x, scalar);
    EXPECT_FLOAT_EQ(velocity.x, scalarVelocity);
    EXPECT_EQ(output.y, 0.0f);
}

TEST(Vector3Test, SmoothDampClampsTheChangeByLengthAndStopsOnTheTarget) {
    // Target 50 away with maxSpeed 1 and smoothTime 1: the spring sees a target 1 away, same direction.
    Vector3 velocity;
    Vector3 output = Vector3::SmoothDamp(Vector3::Zero(), {30, 40, 0}, velocity, 1.0f, 0.1f, 1.0f);
    float scalarVelocity = 0.0f;
    // The change is limited to maxSpeed * smoothTime = 1, and (30, 40, 0) / 50 is the direction
    // (0.6, 0.8, 0). The limit applies to the length, since clamping each axis would bend the
    // path.
    float along = Mathf::SmoothDamp(0.0f, 1.0f, scalarVelocity, 1.0f, 0.1f);
    EXPECT_TRUE(Near(output, Vector3(0.6f, 0.8f, 0) * along));
    EXPECT_TRUE(Near(velocity, Vector3(0.6f, 0.8f, 0) * scalarVelocity));

    // At speed 100 and only 0.01 short of the target, the step would overshoot, so it lands
    // exactly on the target and the velocity is zeroed.
    Vector3 fast(100, 0, 0);
    EXPECT_EQ(Vector3::SmoothDamp({9.99f, 0, 0}, {10, 0, 0}, fast, 1.0f, 0.1f), Vector3(10, 0, 0));
    EXPECT_EQ(fast, Vector3::Zero());
}

TEST(Vector3Test, ToStringUsesShortestRoundTripText) {
    EXPECT_EQ(Vector3(1, -2.5f, 0).ToString(), "(1, -2.5, 0)");
    // The text uses the fewest digits that read back as the same float, hence the final 4 for one
    // third.
    EXPECT_EQ(Vector3(0.1f, 1e30f, 1.0f / 3.0f).ToString(), "(0.1, 1E+30, 0.33333334)");
}

} // namespace
} // namespace engine
