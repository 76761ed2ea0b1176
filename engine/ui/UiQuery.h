#pragma once
// Questions a script driver asks of the interface, in screen pixels from the lower-left corner: where
// to tap an object, and what a tap at a point would reach. Rectangles are those of the last layout.

#include "engine/math/Vector2.h"

#include <optional>

namespace engine {

class GameObject;

class UiQuery {
public:
    /// The centre of the object's rectangle on screen; none when it has no RectTransform, is not active
    /// in the hierarchy or has not been laid out yet.
    static std::optional<Vector2> CenterOnScreen(const GameObject& object);
    /// The topmost raycast target at `screenPosition`, which a press there would reach; null when none.
    static GameObject* TopmostTargetAt(Vector2 screenPosition);
};

} // namespace engine
