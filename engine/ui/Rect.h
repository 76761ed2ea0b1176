#pragma once
// An axis-aligned rectangle: x, y of its lower-left corner, then width and height (y up).

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

class TypeRegistry;

struct Rect {
    /// Registers the record so that content can set rectangle fields ({"x", "y", "width", "height"}).
    static void Register(TypeRegistry& registry);

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    /// The rectangle spanning two corners given in any order.
    static Rect FromCorners(Vector2 a, Vector2 b);

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }

    /// True when `p` is inside or on the edge.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    /// The overlap of two rectangles; zero-sized at the nearest corner when they do not overlap.
    static Rect Intersect(const Rect& a, const Rect& b);
    /// "(x:0, y:0, width:1, height:1)".
    std::string ToString() const;

    friend bool operator==(const Rect& a, const Rect& b) = default;
};

} // namespace engine
