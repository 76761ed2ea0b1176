#pragma once
// Easing curves: how a tween's progress through its duration maps to progress between its start and end
// values. Every tween eases with OutQuad, f(t) = 1 - (1 - t)^2, unless it is given another ease.

namespace engine {

/// The standard curves: In starts slowly, Out ends slowly, InOut does both. Back overshoots, Elastic
/// oscillates past the ends, Bounce bounces against the end value.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    OutBounce,
};

/// The eased progress for progress `t` in [0, 1] (clamped): 0 at t = 0 and 1 at t = 1 for every ease;
/// Back and Elastic leave [0, 1] in between.
float EvaluateEase(Ease ease, float t);

} // namespace engine
