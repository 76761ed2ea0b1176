/*
 * Checks that the 4D vector shares the normalising, equality and projection rules of the smaller
 * vectors and converts to and from Vector3.
 */
#include "engine/math/Vector4.h"

#include "tests/math/MathExpect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

TEST(Vector4Test, SharesTheVectorRules) {
    EXPECT_TRUE(Near(Vector4(1, 1, 1, 1).Normalized(), {0.5f, 0.5f, 0.5f, 0.5f}, 1e-6f));
    EXPECT_EQ(Vector4(0, 0, 0, 1e-5f).Normalized(), Vector4::Zero());
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 9e-6f));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 1.1e-5f));
    // Dot 8 over squared length 4 gives 2, and twice the second vector is (0, 0, 0, 4).
    EXPECT_EQ(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {4, 4, 4, 4}, 2.0f), Vector4(4, 4, 4, 4));
}

TEST(Vector4Test, BuildsPointsAndDirectionsFromVector3) {
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    // An omitted w is 0, which makes a direction that translation leaves alone.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    // The conversion drops w without dividing by it.
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 9)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(1, 2, 3, 0.25f).ToString(), "(1, 2, 3, 0.25)");
}

} // namespace
} // namespace engine
