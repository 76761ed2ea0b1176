/*
 * Measures integer vectors in double before narrowing to float, and rounds float vectors to
 * integer ones one component at a time.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/FloatText.h"

#include <cmath>

namespace engine {

float Vector2Int::Magnitude() const {
    // A float holds only 24 significant bits, so the root is taken of a double.
    return static_cast<float>(std::sqrt(static_cast<double>(SqrMagnitude())));
}

std::string Vector2Int::ToString() const {
    return FloatText::Tuple({x, y});
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // Widening a.x first makes the subtraction happen in double; as int, 2000000000 -
    // (-2000000000) would overflow.
    double dx = static_cast<double>(a.x) - b.x;
    double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Vector2Int Vector2Int::Clamp(Vector2Int v, Vector2Int min, Vector2Int max) {
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

} // namespace engine
