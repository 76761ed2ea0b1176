#pragma once
// Operations on transforms that several screens and games share.

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

class TovikExtensionMethods {
public:
    /// Destroys the object of every transform below `parent`, inactive ones included, at the end of the
    /// frame (until then they still count as its children); `parent` itself stays.
    static void DestroyChildren(engine::Transform& parent);
    /// Moves `rect` so that its pivot lies on `screenPosition` (pixels from the screen's lower-left
    /// corner), through the first canvas under its root. Positions are those of the last layout; a
    /// rectangle with no canvas above it, or not laid out yet, stays where it is.
    static void MoveToScreenPosition(engine::RectTransform& rect, engine::Vector2 screenPosition);
    /// Moves `rect` onto the screen point of `source`'s pivot, as MoveToScreenPosition does.
    static void CopyRectTransformPosition(engine::RectTransform& rect, const engine::RectTransform& source);

    /// The screen point (pixels) of `rect`'s pivot at the last layout.
    static engine::Vector2 PivotScreenPoint(const engine::RectTransform& rect);
};
