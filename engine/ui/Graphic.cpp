/*
 * Combines a graphic's own colour with its control's state tint and the canvas groups above it
 * into the colour drawn.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Graphic::Register(TypeRegistry& r) {
    r.Component<Graphic, UiBehaviour>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

float Graphic::VisibleAlpha() const {
    return color.a * stateTint.a * CanvasGroup::AlphaAt(gameObject());
}

Color Graphic::DrawnColor() const {
    return Color(color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, VisibleAlpha());
}

LayoutSize Graphic::LayoutInput(int) const {
    // LayoutPass merges by maximum, so these negatives leave a layout group's request on the same
    // object untouched.
    return {-1, -1, -1};
}

} // namespace engine
