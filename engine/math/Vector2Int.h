#pragma once
// A 2D vector of ints: grid cells, map tiles and pixel positions.

#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>

namespace engine {

struct Vector2Int {
    /// Components; all zero by default.
    int x = 0;
    int y = 0;

    /// The zero vector.
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    /// Exact conversion for components below 2^24 in size.
    explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Constant vectors; the axes follow the left-handed, y-up world.
    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    /// Length.
    float Magnitude() const;
    /// Squared length, in 64 bits so that no int component overflows it.
    int64_t SqrMagnitude() const { return int64_t{x} * x + int64_t{y} * y; }
    /// "(x, y)".
    std::string ToString() const;

    /// Distance between the two points, computed in double so large coordinates do not overflow.
    static float Distance(Vector2Int a, Vector2Int b);
    /// Component-wise product.
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    /// Component-wise maximum.
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// Each component limited to [min, max] of the matching component.
    static Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max);
    /// Component-wise Mathf::FloorToInt (the cell a point lies in).
    static Vector2Int FloorToInt(Vector2 v);
    /// Component-wise Mathf::CeilToInt.
    static Vector2Int CeilToInt(Vector2 v);
    /// Component-wise Mathf::RoundToInt (halves to even).
    static Vector2Int RoundToInt(Vector2 v);

    /// Component-wise int arithmetic; overflow is undefined as for int.
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
    friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return {v.x * s, v.y * s}; }
    /// Integer division, truncating towards zero; `s` must not be 0.
    friend constexpr Vector2Int operator/(Vector2Int v, int s) { return {v.x / s, v.y / s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    /// Exact.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

} // namespace engine
