#include "engine/math/Plane.h"

#include "tests/math/MathExpect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

TEST(PlaneTest, RaycastReportsTheDistanceAheadOnly) {
    Plane ground(Vector3::Up(), Vector3(0, 2, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    const Case cases[] = {
        {Ray({0, 7, 0}, {0, -3, 0}), true, 5.0f},  // straight down, direction normalised by the ray
        {Ray({0, 6, 0}, {3, -4, 0}), true, 5.0f},  // slanted
        {Ray({0, 6, 0}, {0, 1, 0}), false, -4.0f}, // going away: the distance behind
        {Ray({0, 6, 0}, {1, 0, 0}), false, 0.0f},  // parallel
        {Ray({0, 2, 0}, {0, -1, 0}), false, 0.0f}, // starting on it
    };
    for (const Case& c : cases) {
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.ray.ToString();
        EXPECT_FLOAT_EQ(enter, c.enter) << c.ray.ToString();
    }
    float enter = 0;
    Ray slanted({0, 6, 0}, {3, -4, 0});
    ASSERT_TRUE(ground.Raycast(slanted, enter));
    EXPECT_TRUE(Near(slanted.GetPoint(enter), {3, 2, 0}));
}

TEST(PlaneTest, DistancesAreSignedByTheNormal) {
    Plane p(Vector3(0, 0, 2), 3.0f); // z = -3
    EXPECT_EQ(p.normal, Vector3::Forward());
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({5, 5, 0}), 3.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({0, 0, -4}), -1.0f);
    EXPECT_TRUE(p.GetSide({0, 0, 0}));
    EXPECT_FALSE(p.GetSide({0, 0, -3}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 2, 8}), {1, 2, -3}));
    EXPECT_FLOAT_EQ(p.Flipped().GetDistanceToPoint({5, 5, 0}), -3.0f);
}

TEST(PlaneTest, ThreePointsFaceTheSideTheyRunClockwiseFrom) {
    // Seen from above (+y) with x right and z up the page, origin -> forward -> right runs clockwise.
    Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(p.normal, Vector3::Up()));
    EXPECT_FLOAT_EQ(p.distance, -1.0f);
}

} // namespace
} // namespace engine
