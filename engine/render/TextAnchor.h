#pragma once
// Where content sits inside a rectangle: text inside its box, children inside a layout group. Nine
// positions, upper row first; the value divided by 3 is the row (0 upper, 2 lower) and the remainder
// the column (0 left, 2 right).

namespace engine {

class TypeRegistry;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Registers the TextAnchor enum.
void RegisterTextAnchor(TypeRegistry& registry);

/// The fraction of free space placed before the content along `axis` (0 horizontal: 0 left, 1 right;
/// 1 vertical: 0 top, 1 bottom).
inline float AnchorFraction(TextAnchor anchor, int axis) {
    const int v = static_cast<int>(anchor);
    return (axis == 0 ? v % 3 : v / 3) * 0.5f;
}

} // namespace engine
