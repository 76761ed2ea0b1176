#pragma once
// Insets from the four edges of a rectangle, in canvas units: a layout group's padding.

namespace engine {

class TypeRegistry;

struct RectOffset {
    /// Registers the record ({"left", "right", "top", "bottom"}).
    static void Register(TypeRegistry& registry);

    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    /// left + right.
    int horizontal() const { return left + right; }
    /// top + bottom.
    int vertical() const { return top + bottom; }
};

} // namespace engine
