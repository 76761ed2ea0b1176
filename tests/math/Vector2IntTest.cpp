/*
 * Checks how the integer vectors round floats into cells, compute lengths without overflow, and
 * compare and print exactly.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Vector2IntTest, FloatsMapToCellsByTheMathfRules) {
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 2.9f}), Vector2Int(-1, 2));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 2.1f}), Vector2Int(0, 3));
    // Halves go to the even neighbour: 2.5 becomes 2 and -3.5 becomes -4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -3.5f}), Vector2Int(2, -4));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 2.9f, -7.0f}), Vector3Int(-1, 2, -7));
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
}

TEST(Vector2IntTest, LengthsDoNotOverflowForLargeComponents) {
    Vector2Int big(100000, 100000);
    // 2 * 100000^2 is 2e10, beyond a 32-bit int, so the squares must be summed in a wider type.
    EXPECT_EQ(big.SqrMagnitude(), 20000000000LL);
    EXPECT_FLOAT_EQ(big.Magnitude(), 141421.356f);
    // Even the component difference exceeds an int here.
    EXPECT_FLOAT_EQ(Vector2Int::Distance({-2147483647, 0}, {2147483647, 0}), 4294967294.0f);
    EXPECT_EQ(Vector3Int(1, 2, 2).Magnitude(), 3.0f);
}

TEST(Vector2IntTest, ComparesExactlyAndPrintsIntegers) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, -4), Vector2Int(4, -2));
    // Division truncates towards zero; flooring would give -4 for the second component.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(1, 3));
    EXPECT_EQ(Vector2Int::Clamp({5, -5}, {0, 0}, {3, 3}), Vector2Int(3, 0));
    EXPECT_EQ(Vector2Int(-3, 12).ToString(), "(-3, 12)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
}

} // namespace
} // namespace engine
