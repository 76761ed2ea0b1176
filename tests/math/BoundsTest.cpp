/*
 * Checks an axis-aligned box that is built from a centre and a full size, so its corners lie half
 * the size either way. Borders count as part of the box for points and for other boxes. The
 * expected values are small enough to work out by hand, and most are compared exactly.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BoundsTest, ContainsIncludesTheBorder) {
    Bounds box({1, 1, 1}, {2, 4, 6}); // spans (0, -1, -2) .. (2, 3, 4)
    EXPECT_EQ(box.Min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.Max(), Vector3(2, 3, 4));
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The outside points miss by only 0.0001, so containment allows no slack.
    const Case cases[] = {
        {{1, 1, 1}, true},        {{0, -1, -2}, true},       {{2, 3, 4}, true},        {{2, 0, 0}, true},
        {{2.0001f, 0, 0}, false}, {{1, -1.0001f, 1}, false}, {{1, 1, 4.0001f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.Contains(c.point), c.inside) << c.point.ToString();
}

TEST(BoundsTest, EncapsulateGrowsAsLittleAsPossible) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    // Only the sides that fall short move: x grows to 3 and z down to -2, while y stays.
    box.Encapsulate(Vector3(3, 0, -2));
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -2));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
    box.Encapsulate(Vector3(0, 0, 0)); // already inside
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
    box.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(box.Max(), Vector3(3, 5.5f, 1));
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -2));
    // The amount is added to the whole size, one unit on each side: (4, 6.5, 3) becomes (6, 8.5,
    // 5).
    box.Expand(2.0f);
    EXPECT_EQ(box.Size(), Vector3(6, 8.5f, 5));
}

TEST(BoundsTest, IntersectsCountsTouchingBoxes) {
    Bounds a({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(a.Intersects(Bounds({2, 2, 2}, {2, 2, 2}))); // corners touch
    // This box starts at x = 1.01, just past the border at 1.
    EXPECT_FALSE(a.Intersects(Bounds({2.01f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(a.Intersects(Bounds({0, 0, 5}, {2, 2, 2})));
    EXPECT_TRUE(a.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}))); // inside
}

TEST(BoundsTest, ClosestPointAndDistance) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    // The nearest corner point is (1, 1, 0), so the gaps are 3 and 4. Inside the box the distance
    // is zero.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
    EXPECT_EQ(box.SqrDistance({0.5f, 0.5f, 0.5f}), 0.0f);
    EXPECT_EQ(box.ToString(), "Center: (0, 0, 0), Extents: (1, 1, 1)");
}

} // namespace
} // namespace engine
