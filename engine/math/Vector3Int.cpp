/*
 * Holds the int vector's operations that go through floating point or Mathf: lengths, text,
 * clamping and the three roundings from a Vector3.
 */
#include "engine/math/Vector3Int.h"

#include "engine/math/FloatText.h"

#include <cmath>

namespace engine {

float Vector3Int::Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude())));
}

std::string Vector3Int::ToString() const {
    return FloatText::Tuple({x, y, z});
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    // One operand is widened before the subtraction, since 2000000000 - (-2000000000) does not fit
    // an int.
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

Vector3Int Vector3Int::Clamp(Vector3Int v, Vector3Int min, Vector3Int max) {
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y),
            Mathf::Clamp(v.z, min.z, max.z)};
}

Vector3Int Vector3Int::FloorToInt(Vector3 v) {
    // Flooring goes down for negative values too: -0.5 lands in cell -1, where a cast to int would
    // give 0.
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int Vector3Int::RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

} // namespace engine
