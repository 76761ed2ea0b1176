/*
 * Checks that the generator is reproducible from its seed and that the ranges and geometric
 * samples drawn from it keep their bounds. Every test seeds its own generator, so the statistical
 * checks see the same draws on each run and cannot fail by chance from one run to the next.
 */
#include "engine/math/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace engine {
namespace {

TEST(RandomTest, EqualSeedsRepeatAndDifferentSeedsDiffer) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t value = a.NextUInt();
        EXPECT_EQ(value, b.NextUInt());
        // Single values may coincide, so one difference in 100 draws is enough.
        differs |= value != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    Random fresh(7);
    EXPECT_EQ(a.NextUInt(), fresh.NextUInt());
}

TEST(RandomTest, SequenceIsXoshiro128StarStarSeededBySplitMix64) {
    // Values of the published algorithms, worked out independently. A change here breaks every stored
    // seed (replays, generated trails).
    Random r(12345);
    EXPECT_EQ(r.NextUInt(), 0x89f4befdu);
    EXPECT_EQ(r.NextUInt(), 0x94e95a78u);
    EXPECT_EQ(r.NextUInt(), 0x7a8293bcu);
    // xoshiro would stay at zero forever from an all-zero state; expanding the seed through
    // SplitMix64 keeps seed 0 usable.
    EXPECT_EQ(Random(0).NextUInt(), 0xdec9045du);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndCoversEveryValue) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument, whereas the float overload
    // below accepts reversed ends.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(9, 10), 9);
    for (int i = 0; i < 100; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int.
        int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, FloatRangesStayWithinTheirEnds) {
    Random r(2);
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        float ranged = r.Range(0.1f, 0.7f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.7f);
        float reversed = r.Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, GeometricSamplesHaveTheRightShape) {
    Random r(3);
    Vector3 sum;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_LE(r.InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(r.InsideUnitSphere().SqrMagnitude(), 1.0f);
        Vector3 d = r.OnUnitSphere();
        ASSERT_NEAR(d.Magnitude(), 1.0f, 1e-6f);
        // Unit length alone would not reveal a bias towards one side, so the directions are also
        // summed.
        sum += d;
    }
    // Uniform directions average out: the mean of 4000 has a spread of about 0.01 per axis.
    EXPECT_LT((sum / 4000.0f).Magnitude(), 0.05f);
}

TEST(RandomTest, AGeneratorCanBeReseeded) {
    Random random(5);
    random.Seed(99);
    uint32_t first = random.NextUInt();
    random.Seed(99);
    EXPECT_EQ(random.NextUInt(), first);
    EXPECT_EQ(first, Random(99).NextUInt());
}

} // namespace
} // namespace engine
