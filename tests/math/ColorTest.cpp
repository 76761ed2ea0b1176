/*
 * Checks colour arithmetic, tolerant equality, blending and text, with channels free to exceed 1.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, KeepsHdrValuesAndComparesLikeVectors) {
    Color hdr(4, 2, 0.5f);
    EXPECT_EQ(hdr.a, 1.0f);
    // A scalar scales alpha too; Gray has alpha 1 and leaves it alone.
    EXPECT_EQ(hdr * 0.5f, Color(2, 1, 0.25f, 0.5f));
    EXPECT_EQ(hdr * Color::Gray(), Color(2, 1, 0.25f, 1));
    EXPECT_EQ(hdr.MaxColorComponent(), 4.0f);
    // Equality tolerates a difference of about 1e-5.
    EXPECT_TRUE(Color(1, 1, 1, 1) == Color(1, 1, 1, 1 + 9e-6f));
    EXPECT_FALSE(Color(1, 1, 1, 1) == Color(1, 1, 1, 1 + 1.1e-5f));
}

TEST(ColorTest, LerpClampsTAndToStringIsRgba) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::White(), 3.0f), Color(3, 3, 3, 1));
    // Alpha is blended like the other channels.
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 2, 0).ToString(), "RGBA(1, 0.5, 2, 0)");
}

} // namespace
} // namespace engine
