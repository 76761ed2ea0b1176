/*
 * Checks single points on the easing curves against worked values, then the two ends of the curves
 * and the ease a tween gets when none is set. The curve tests call EvaluateEase directly, while
 * the last one steps a tween through the fixture's frames.
 */
#include "engine/tween/Ease.h"
#include "tests/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// GoogleTest finds this overload by argument lookup and uses it to name the point when a check
// fails.
void PrintTo(const EasePoint& p, std::ostream* out) {
    *out << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

class EaseCurves : public testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurves, FollowTheStandardFormulas) {
    const EasePoint p = GetParam();
    EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.expected, 1e-5f);
}

// The InOut curves are sampled off the middle, since at 0.5 they give 0.5 whatever their shape.
// InOutQuad gives 2 * 0.25² = 0.125 on its first half and 1 - 2 * 0.25² = 0.875 on its second.
INSTANTIATE_TEST_SUITE_P(
    MidPoints, EaseCurves,
    testing::Values(EasePoint{Ease::Linear, 0.3f, 0.3f}, EasePoint{Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
                    EasePoint{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                    EasePoint{Ease::InOutSine, 0.25f, 0.1464466f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
                    EasePoint{Ease::OutQuad, 0.5f, 0.75f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                    EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.5f, 0.125f},
                    EasePoint{Ease::OutCubic, 0.5f, 0.875f}, EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
                    EasePoint{Ease::InQuart, 0.5f, 0.0625f}, EasePoint{Ease::OutQuart, 0.5f, 0.9375f},
                    EasePoint{Ease::InOutQuart, 0.25f, 0.03125f}, EasePoint{Ease::InExpo, 0.5f, 0.03125f},
                    EasePoint{Ease::OutExpo, 0.5f, 0.96875f}, EasePoint{Ease::InOutExpo, 0.25f, 0.015625f},
                    EasePoint{Ease::InBack, 0.5f, -0.0876975f}, EasePoint{Ease::OutBack, 0.5f, 1.0876975f},
                    EasePoint{Ease::InOutBack, 0.25f, -0.0996818f},
                    EasePoint{Ease::InElastic, 0.5f, -0.015625f},
                    EasePoint{Ease::OutElastic, 0.5f, 1.015625f}, EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                    EasePoint{Ease::OutBounce, 0.9f, 0.988125f}));

// Walks the enumerators by number, so Linear must stay first, OutBounce last and the values
// between them contiguous.
TEST(EaseEnds, EveryEaseRunsFromExactlyZeroToExactlyOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(static_cast<Ease>(e), 1.5f), 1.0f); // progress is clamped
    }
}

class DefaultEase : public tween_test::TweenFixture {};

TEST_F(DefaultEase, IsOutQuad) {
    float value = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    // Half of the tween's 60 frames puts progress at 0.5, where OutQuad gives 1 - 0.5² = 0.75 and
    // a linear tween would give 0.5.
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

} // namespace
