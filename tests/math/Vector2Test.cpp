/*
 * Checks that the 2D vector follows the same thresholds, smoothing and text format as the 3D one,
 * and that its signed angles run counter-clockwise.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Vector3.h"
#include "tests/math/MathExpect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

TEST(Vector2Test, NormalisationAndEqualityFollowTheSharedThresholds) {
    EXPECT_TRUE(Near(Vector2(3, 4).Normalized(), {0.6f, 0.8f}, 1e-6f));
    EXPECT_EQ(Vector2(1e-5f, 0).Normalized(), Vector2::Zero());
    EXPECT_TRUE(Near(Vector2(0, 2e-5f).Normalized(), {0, 1}, 1e-6f));
    // Equality compares the squared difference with 1e-10: 9e-6 squared is 8.1e-11 and passes,
    // while 1.1e-5 squared is 1.21e-10 and fails.
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1 + 9e-6f, 1));
    EXPECT_FALSE(Vector2(1, 1) == Vector2(1 + 1.1e-5f, 1));
}

TEST(Vector2Test, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    // The cross product of opposite vectors is zero, so a zero sign has to count as positive or
    // the angle would vanish.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {-1, 0}), 180.0f);
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
}

TEST(Vector2Test, SmoothDampMatchesTheThreeDimensionalOne) {
    Vector2 velocity2(0.5f, -1.0f);
    Vector3 velocity3(0.5f, -1.0f, 0.0f);
    // With z held at 0 both versions must agree, in the output and in the velocity they update.
    Vector2 output2 = Vector2::SmoothDamp({1, 2}, {-3, 7}, velocity2, 0.4f, 0.05f, 20.0f);
    Vector3 output3 = Vector3::SmoothDamp({1, 2, 0}, {-3, 7, 0}, velocity3, 0.4f, 0.05f, 20.0f);
    EXPECT_TRUE(Near(output2, static_cast<Vector2>(output3), 1e-6f));
    EXPECT_TRUE(Near(velocity2, static_cast<Vector2>(velocity3), 1e-6f));
}

TEST(Vector2Test, ConvertsExplicitlyToAndFromVector3) {
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector2(0.5f, -4).ToString(), "(0.5, -4)");
}

} // namespace
} // namespace engine
