/*
 * Implements the longer scalar helpers: rounding, angle wrapping, easing, damping and comparison.
 * The angle functions work in degrees and rest on Repeat, which folds a difference into one turn
 * before it is made signed. Conversions to int share one saturating helper, and the only state
 * carried between calls is the velocity the caller hands to the damping.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {
namespace {

// Integral floats to int without the undefined behaviour of an out-of-range cast.
int ToIntSaturated(float f) {
    if (std::isnan(f))
        return 0;
    // INT_MAX has no exact float, so the upper test is >= 2^31; -2^31 is exact and fits an int, so
    // the lower test is strict.
    if (f >= 2147483648.0f)
        return INT_MAX;
    if (f < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(f);
}

} // namespace

float Mathf::Round(float f) {
    // Done by hand rather than with rint/nearbyint so the result does not depend on the FPU rounding mode.
    float down = std::floor(f);
    float fraction = f - down; // exact for every float
    if (fraction > 0.5f)
        return down + 1.0f;
    if (fraction < 0.5f)
        return down;
    // A tie goes to the even neighbour: -3.5 has floor -4, fmod gives -0, which equals 0, and -4
    // is returned.
    return std::fmod(down, 2.0f) == 0.0f ? down : down + 1.0f;
}

int Mathf::RoundToInt(float f) {
    return ToIntSaturated(Round(f));
}
int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(f));
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    // The target is restated as current + delta so that plain MoveTowards goes the short way: 350
    // to 10 by 5 aims at 370 and returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    // Taking the floor makes negative t wrap upwards (-30 with length 360 gives 330); the clamp
    // catches rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Pade-style approximation of exp(-x), accurate enough for the spring and cheaper than exp().
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Limiting the distance pulls the working target closer, which is why the real one was saved
    // first for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides are true when the step passes the target from below, and both false when it
    // reaches or passes it from above.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // (output - originalTarget) / deltaTime, which is 0; written out so a zero deltaTime gives no NaN.
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term lets 0 equal 0, since the strict test against a relative bound of 0 would
    // fail.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

int Mathf::Gcd(int a, int b) {
    // Unsigned magnitudes so INT_MIN has one.
    unsigned int ua = a < 0 ? 0u - static_cast<unsigned int>(a) : static_cast<unsigned int>(a);
    unsigned int ub = b < 0 ? 0u - static_cast<unsigned int>(b) : static_cast<unsigned int>(b);
    // When ua is smaller, the first pass only swaps the pair.
    while (ub != 0) {
        unsigned int rest = ua % ub;
        ua = ub;
        ub = rest;
    }
    return static_cast<int>(ua);
}

} // namespace engine
