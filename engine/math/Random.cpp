#include "engine/math/Random.h"

namespace engine {
namespace {

uint32_t RotateLeft(uint32_t v, int bits) {
    return (v << bits) | (v >> (32 - bits));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

void Random::Seed(uint32_t seed) {
    // SplitMix64 spreads even neighbouring seeds over the whole state. Its mixing is a bijection with
    // 0 -> 0 and its first input, seed + 0x9e37..., is never 0 for a 32-bit seed, so the state is never the
    // all-zero one xoshiro cannot leave.
    uint64_t mix = seed;
    uint64_t a = SplitMix64(mix);
    uint64_t b = SplitMix64(mix);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextUInt() {
    uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 (not 2^24) makes 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    // This form gives exactly min at t = 0 and exactly max at t = 1; the clamp catches rounding.
    float value = min * (1.0f - t) + max * t;
    return min <= max ? Mathf::Clamp(value, min, max) : Mathf::Clamp(value, max, min);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: the high word of value * span is uniform once the few low words that
    // would bias it are rejected.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the square: uniform, and accepts about 79% of tries.
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere() {
    // Points of the ball projected outwards are uniform in direction; ones too near the centre to
    // normalise accurately are drawn again.
    while (true) {
        Vector3 p = InsideUnitSphere();
        float sqrLength = p.SqrMagnitude();
        if (sqrLength > 1e-6f)
            return p / std::sqrt(sqrLength);
    }
}

} // namespace engine
