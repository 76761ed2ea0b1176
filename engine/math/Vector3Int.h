#pragma once
// A 3D vector of ints: voxel and grid cells.

#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>

namespace engine {

struct Vector3Int {
    /// Components; all zero by default.
    int x = 0;
    int y = 0;
    int z = 0;

    /// The zero vector.
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    /// Exact conversion for components below 2^24 in size.
    explicit constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    /// Constant vectors; the axes follow the left-handed, y-up world.
    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    /// Length.
    float Magnitude() const;
    /// Squared length, in 64 bits so that no int component overflows it.
    int64_t SqrMagnitude() const { return int64_t{x} * x + int64_t{y} * y + int64_t{z} * z; }
    /// "(x, y, z)".
    std::string ToString() const;

    /// Distance between the two points, computed in double so large coordinates do not overflow.
    static float Distance(Vector3Int a, Vector3Int b);
    /// Component-wise product.
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Component-wise minimum.
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    /// Component-wise maximum.
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// Each component limited to [min, max] of the matching component.
    static Vector3Int Clamp(Vector3Int v, Vector3Int min, Vector3Int max);
    /// Component-wise Mathf::FloorToInt (the cell a point lies in).
    static Vector3Int FloorToInt(Vector3 v);
    /// Component-wise Mathf::CeilToInt.
    static Vector3Int CeilToInt(Vector3 v);
    /// Component-wise Mathf::RoundToInt (halves to even).
    static Vector3Int RoundToInt(Vector3 v);

    /// Component-wise int arithmetic; overflow is undefined as for int.
    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3Int operator*(Vector3Int v, int s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return {v.x * s, v.y * s, v.z * s}; }
    /// Integer division, truncating towards zero; `s` must not be 0.
    friend constexpr Vector3Int operator/(Vector3Int v, int s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    constexpr Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    /// Exact.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
};

} // namespace engine
