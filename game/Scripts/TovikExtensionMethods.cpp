/*
 * Places interface rectangles by screen pixels although their anchored positions are in parent
 * units. A move measures how far the pivot is from the wanted point, converts that offset and adds
 * it to the anchored position, so anchors and pivot stay as they are.
 */
#include "game/Scripts/TovikExtensionMethods.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void TovikExtensionMethods::DestroyChildren(engine::Transform& parent) {
    engine::Engine::DestroyChildren(parent);
}

engine::Vector2 TovikExtensionMethods::PivotScreenPoint(const engine::RectTransform& rect) {
    const engine::Rect r = rect.ScreenRect();
    // A rectangle at x = 100, 200 wide, with pivot 0.5 gives x = 200.
    return {r.x + rect.pivot.x * r.width, r.y + rect.pivot.y * r.height};
}

void TovikExtensionMethods::MoveToScreenPosition(engine::RectTransform& rect,
                                                 engine::Vector2 screenPosition) {
    engine::Transform& root = rect.gameObject().transform().root();
    const engine::Canvas* canvas = root.gameObject().GetComponentInChildren<engine::Canvas>(true);
    if (!canvas || !rect.IsLaidOut())
        return;
    // The anchored position is in the parent's units: screen pixels over the canvas's scale factor and
    // the scales above the rectangle.
    engine::Vector2 unit{canvas->scaleFactor(), canvas->scaleFactor()};
    if (engine::Transform* parent = rect.gameObject().transform().parent())
        if (const auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>()) {
            unit.x *= parentRect->canvasScale().x;
            unit.y *= parentRect->canvasScale().y;
        }
    // A parent or canvas scaled to zero has no usable conversion, and the divisions below would
    // give infinities or NaN.
    if (unit.x == 0 || unit.y == 0)
        return;
    const engine::Vector2 from = PivotScreenPoint(rect);
    // With 2 pixels to the unit, a target 100 pixels to the right adds 50 to the anchored x.
    rect.anchoredPosition.x += (screenPosition.x - from.x) / unit.x;
    rect.anchoredPosition.y += (screenPosition.y - from.y) / unit.y;
}

void TovikExtensionMethods::CopyRectTransformPosition(engine::RectTransform& rect,
                                                      const engine::RectTransform& source) {
    MoveToScreenPosition(rect, PivotScreenPoint(source));
}
