#pragma once
// Seedable pseudo-random numbers: xoshiro128** (Blackman and Vigna), 128 bits of state, period 2^128 - 1,
// seeded through SplitMix64. Fast and statistically sound for gameplay; not for anything secret. A
// generator is not thread-safe: give each thread its own. Sequences are the same on every platform.
// There is no process-wide generator: code without its own draws from its engine's,
// Engine::Service<Random>(), which every engine starts seeded with 0, so that runs repeat.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

class Random {
public:
    /// A generator started from `seed`; equal seeds give equal sequences.
    explicit Random(uint32_t seed = 0) { Seed(seed); }

    /// Restarts the sequence from `seed`.
    void Seed(uint32_t seed);
    /// The next 32 uniformly distributed bits.
    uint32_t NextUInt();
    /// Uniform in [0, 1], both ends included (2^24 evenly spaced values).
    float Value();
    /// Uniform in [min, max], both ends included; the ends may be given in either order.
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive - 1], without modulo bias; min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    /// Uniform point in the disc of radius 1 (edge included).
    Vector2 InsideUnitCircle();
    /// Uniform point in the ball of radius 1 (surface included).
    Vector3 InsideUnitSphere();
    /// Uniform unit-length direction.
    Vector3 OnUnitSphere();

private:
    uint32_t state_[4];
};

} // namespace engine
