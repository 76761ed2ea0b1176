/*
 * Checks the scalar maths helpers against tables of worked values, mostly at the edges: halves,
 * signed zeros, out-of-range and NaN input, and angles across the 0/360 seam. Several helpers
 * clamp their parameter, and the tests set these beside the unclamped forms. SmoothDamp is the one
 * with state: the caller keeps the velocity and passes it in again on each step.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, ConstantsHaveTheirExactFloatValues) {
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    // The smallest positive subnormal float, not the machine epsilon; the tolerance below is the
    // largest float under 1e-10f.
    EXPECT_EQ(Mathf::Epsilon, std::nextafter(0.0f, 1.0f));
    EXPECT_EQ(Mathf::SqrEqualityTolerance, std::nextafter(1e-10f, 0.0f));
}

TEST(MathfTest, ApproximatelyIsRelativeWithASubnormalFloor) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: a gap of 0.5 passes at 1e6, while 1e-5 fails at 1. Near
    // zero the floor takes over, and a gap of 8 Epsilon is already too much.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},
        {1.0f, 1.00001f, false},
        {1e6f, 1000000.5f, true},
        {1e6f, 1000002.0f, false},
        {0.0f, Mathf::Epsilon * 7.0f, true},
        {0.0f, Mathf::Epsilon * 8.0f, false},
        {0.0f, 1e-7f, false}, // not the machine epsilon
        {-0.0f, 0.0f, true},
        {-1.0f, 1.0f, false},
    };
    // Swapping the arguments must not change the answer.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, RoundingSendsHalvesToEven) {
    struct Case {
        float value;
        int rounded, floored, ceiled;
    };
    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. At 8388609 floats are 1
    // apart, so rounding by adding 0.5 and flooring would give 8388610.
    const Case cases[] = {
        {2.5f, 2, 2, 3},   {3.5f, 4, 3, 4},   {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
        {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},   {2.4f, 2, 2, 3},     {2.6f, 3, 2, 3},
        {-0.4f, 0, -1, 0}, {-0.5f, 0, -1, 0}, {7.0f, 7, 7, 7},     {8388609.0f, 8388609, 8388609, 8388609},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floored) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceiled) << c.value;
    }
}

// Casting an out-of-range float or a NaN to int is undefined in C++, so the helpers have to settle
// these inputs before converting.
TEST(MathfTest, IntConversionsSaturateAndMapNaNToZero) {
    EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // -0 compares equal to 0, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathfTest, InterpolationClampsOnlyWhereDocumented) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would divide 0 by 0; the result is 0 instead of NaN.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // 0.25 squared times (3 - 2 * 0.25) is 0.15625, and ten times that is 1.5625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 20.0f), 10.0f);
    // A negative step moves away from the target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0f);
}

TEST(MathfTest, AngleHelpersTakeTheShorterWayRound) {
    struct Case {
        float current, target, delta;
    };
    // Differences are brought into the range above -180 up to and including 180, so exactly half a
    // turn comes out as +180 from either side. For 1080 to 90 the raw -990 plus three turns gives
    // 90.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
        {0.0f, -180.0f, 180.0f}, {1080.0f, 90.0f, 90.0f}, {-90.0f, 90.0f, 180.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;

    // The start plus half of the +20 difference. The result is not wrapped, so 360 is not turned
    // into 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Once the step covers the whole difference the target is returned as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeInputs) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The result stays from 0 up to but not including the length, so -1 becomes 2 and 3 becomes 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    // The wave rises to 2 and falls back over a period of 4: 3 is one past the peak and gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(MathfTest, SmoothDampFollowsTheCriticallyDampedSpring) {
    struct Case {
        float current, target, velocity, smoothTime, deltaTime, maxSpeed;
        float output, newVelocity;
    };
    // Expected values worked out in double precision from the spring's formulas.
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f, 0.1f, Mathf::Infinity, 0.172634062f, 3.27578865f},
        {0.0f, 10.0f, 0.0f, 1.0f, 0.1f, 1.0f, 0.0172634062f, 0.327578865f}, // change clamped to 1
        {5.0f, -5.0f, 2.0f, 0.5f, 0.02f, Mathf::Infinity, 5.00745648f, -1.25554805f},
        {0.0f, 10.0f, 0.0f, 0.0f, 0.1f, Mathf::Infinity, 9.99998937f, 0.21254866f}, // smoothTime floored
        {9.99f, 10.0f, 100.0f, 1.0f, 0.1f, Mathf::Infinity, 10.0f, 0.0f},           // would overshoot
        {10.0f, 10.0f, 0.0f, 1.0f, 0.0f, Mathf::Infinity, 10.0f, 0.0f},             // no NaN at dt 0
    };
    for (const Case& c : cases) {
        // SmoothDamp updates the velocity through its argument, so it needs a variable that can be
        // written, separate from the const table.
        float velocity = c.velocity;
        float output =
            Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.deltaTime, c.maxSpeed);
        EXPECT_NEAR(output, c.output, 2e-5f) << c.current << " -> " << c.target;
        EXPECT_NEAR(velocity, c.newVelocity, 2e-5f) << c.current << " -> " << c.target;
    }
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    // 600 frames of 1/60 s are 10 seconds, over thirty smoothing times, and each step starts from
    // the last one's value and velocity.
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 1.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-5f);
}

TEST(MathfTest, GcdUsesMagnitudes) {
    struct Case {
        int a, b, gcd;
    };
    // Signs are dropped, a zero gives the other number's magnitude, and two zeros give 0.
    const Case cases[] = {{12, 18, 6},  {18, 12, 6}, {0, 0, 0}, {0, 5, 5},
                          {-12, 18, 6}, {-4, -6, 2}, {17, 5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

} // namespace
} // namespace engine
