#include "engine/math/PerlinNoise.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A fixed shuffle of 0..255, built at compile time by Fisher-Yates with a fixed LCG and repeated so a
// lookup of index + 1 never wraps.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i)
        base[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x6d2b79f5u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        uint8_t swap = base[i];
        base[i] = base[j];
        base[j] = swap;
    }
    std::array<uint8_t, 512> table{};
    for (int i = 0; i < 512; ++i)
        table[i] = base[i & 255];
    return table;
}

constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

// Dot product of the corner's gradient with the offset to the point. The eight gradients (the diagonals
// and the axes) keep the raw noise within [-1, 1].
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

// 6t^5 - 15t^4 + 10t^3: zero first and second derivatives at 0 and 1.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The lattice coordinate modulo 256 without converting a possibly huge float to int.
int Cell(float floored) {
    return static_cast<int>(floored - 256.0f * std::floor(floored / 256.0f)) & 255;
}

} // namespace

float PerlinNoise::Sample(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    int cellX = Cell(floorX);
    int cellY = Cell(floorY);
    float fx = x - floorX;
    float fy = y - floorY;
    float u = Fade(fx);
    float v = Fade(fy);

    int a = kPermutation[cellX];
    int b = kPermutation[cellX + 1];
    float bottom = Mathf::LerpUnclamped(Gradient(kPermutation[a + cellY], fx, fy),
                                        Gradient(kPermutation[b + cellY], fx - 1.0f, fy), u);
    float top = Mathf::LerpUnclamped(Gradient(kPermutation[a + cellY + 1], fx, fy - 1.0f),
                                     Gradient(kPermutation[b + cellY + 1], fx - 1.0f, fy - 1.0f), u);
    float noise = Mathf::LerpUnclamped(bottom, top, v);
    return Mathf::Clamp01(0.5f + 0.5f * noise);
}

} // namespace engine
