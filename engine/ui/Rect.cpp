/*
 * Builds rectangles from loose corners or from an overlap, ordering the edges so that no size
 * comes out negative, and formats them as text.
 */
#include "engine/ui/Rect.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/FloatText.h"

#include <algorithm>

namespace engine {

void Rect::Register(TypeRegistry& r) {
    r.Record<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

Rect Rect::FromCorners(Vector2 a, Vector2 b) {
    // Corners (5, 1) and (2, 4) give lo (2, 1) and hi (5, 4): a 3 by 3 rectangle at (2, 1).
    const Vector2 lo = Vector2::Min(a, b);
    const Vector2 hi = Vector2::Max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    // The outer max keeps the far edge from falling before the near one: spans 0..2 and 5..6 give
    // x0 = x1 = 5, so width 0, not -3.
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string Rect::ToString() const {
    return "(x:" + FloatText::Format(x) + ", y:" + FloatText::Format(y) +
           ", width:" + FloatText::Format(width) + ", height:" + FloatText::Format(height) + ")";
}

} // namespace engine
