#include "engine/math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PerlinNoiseTest, IsOneHalfOnTheLattice) {
    for (int x = -300; x <= 300; x += 37)
        for (int y = -300; y <= 300; y += 41)
            EXPECT_EQ(PerlinNoise::Sample(static_cast<float>(x), static_cast<float>(y)), 0.5f)
                << x << ", " << y;
}

TEST(PerlinNoiseTest, StaysInRangeAndVaries) {
    float low = 1.0f, high = 0.0f;
    for (float x = -20.0f; x < 20.0f; x += 0.173f) {
        for (float y = -20.0f; y < 20.0f; y += 0.191f) {
            float v = PerlinNoise::Sample(x, y);
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
}

TEST(PerlinNoiseTest, IsContinuousAcrossCellBorders) {
    // The largest slope of this noise is about 2.5 per unit, so a step of 1e-3 moves it by at most ~3e-3,
    // including across lattice lines where a seam would show as a jump.
    const float step = 1e-3f;
    for (float x = -3.0f; x < 3.0f; x += 0.25f) {
        for (float y = -3.0f; y < 3.0f; y += 0.3f) {
            float v = PerlinNoise::Sample(x, y);
            EXPECT_NEAR(PerlinNoise::Sample(x + step, y), v, 3e-3f) << x << ", " << y;
            EXPECT_NEAR(PerlinNoise::Sample(x, y + step), v, 3e-3f) << x << ", " << y;
        }
    }
}

TEST(PerlinNoiseTest, IsDeterministicAndRepeatsEvery256) {
    EXPECT_EQ(PerlinNoise::Sample(3.7f, -1.2f), PerlinNoise::Sample(3.7f, -1.2f));
    EXPECT_NEAR(PerlinNoise::Sample(3.25f, 1.5f), PerlinNoise::Sample(3.25f + 256.0f, 1.5f - 512.0f), 1e-6f);
    EXPECT_NE(PerlinNoise::Sample(3.25f, 1.5f), PerlinNoise::Sample(4.25f, 1.5f));
    EXPECT_EQ(PerlinNoise::Sample(NAN, 1.0f), 0.5f);
    EXPECT_EQ(PerlinNoise::Sample(1e30f, 0.5f), PerlinNoise::Sample(1e30f, 0.5f));
}

} // namespace
} // namespace engine
