#pragma once
// Scalar maths for gameplay code: float helpers, angles in degrees, interpolation and damping. Every
// function is pure; none reads the engine clock, so frame times are passed in.

#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    /// Pi as the nearest float.
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    /// Degrees to radians: multiply an angle in degrees by this.
    static constexpr float Deg2Rad = 0.017453292f;
    /// Radians to degrees: multiply an angle in radians by this.
    static constexpr float Rad2Deg = 57.29578f;
    /// The smallest positive subnormal float (about 1.4e-45), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    /// Vectors and quaternions no longer than this are too short to normalise and become zero (or
    /// identity).
    static constexpr float NormalizeThreshold = 1e-5f;
    /// Two vectors (or colours) compare equal when the squared length of their difference is below
    /// this: the float just below 1e-10.
    static constexpr float SqrEqualityTolerance = 9.99999944e-11f;

    /// Radian trigonometry, thin wrappers over <cmath>.
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    /// Result in radians, [-PI/2, PI/2]; NaN outside [-1, 1].
    static float Asin(float f) { return std::asin(f); }
    /// Result in radians, [0, PI]; NaN outside [-1, 1].
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    /// Angle of the point (x, y) in radians, (-PI, PI]; note y comes first.
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    /// Natural logarithm.
    static float Log(float f) { return std::log(f); }
    /// Logarithm of `f` in base `base`.
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }

    /// Nearest integer with halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static float Round(float f);
    /// Round() as an int; values beyond the int range saturate and NaN gives 0 (as for the *ToInt below).
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    /// `value` limited to [min, max]; when min > max the result is min for values below min, else max.
    static float Clamp(float value, float min, float max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    static int Clamp(int value, int min, int max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a + (b - a) * t; t outside [0, 1] extrapolates.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// Lerp between angles in degrees along the shorter way round; t clamped to [0, 1]. The result is
    /// not wrapped into 0..360.
    static float LerpAngle(float a, float b, float t);
    /// Moves `current` towards `target` by at most `maxDelta` without overshooting; a negative
    /// `maxDelta` moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles in degrees, taking the shorter way round; lands exactly on `target`.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// `t` wrapped into [0, length] (like a modulo that is never negative); length must be positive.
    static float Repeat(float t, float length);
    /// `t` bouncing between 0 and `length`: 0 at t = 0, length at t = length, 0 again at 2 * length.
    static float PingPong(float t, float length);
    /// Interpolates with ease-in and ease-out (Hermite 3t^2 - 2t^3); t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    /// Critically damped spring towards `target`, reaching it in about `smoothTime` seconds (floored at
    /// 0.0001). `velocity` is the caller's state between calls. `deltaTime` is required because maths does
    /// not read the clock; mind that it comes before `maxSpeed` (units per second, unlimited by default).
    /// Never overshoots: when a step would pass the target it lands on it with zero velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    /// |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon): a relative test that still treats 0 and
    /// subnormal neighbours as equal.
    static bool Approximately(float a, float b);

    /// Greatest common divisor by Euclid's algorithm, never negative; Gcd(0, 0) = 0, Gcd(a, 0) = |a|.
    /// A result of 2^31 (from INT_MIN) does not fit and wraps to INT_MIN.
    static int Gcd(int a, int b);
};

} // namespace engine
