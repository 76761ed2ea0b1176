#pragma once
// What a pointer handler is told about one pointer event.

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// The finger id, or InputState::kMousePointerId for the mouse (and the simulated touch).
    int pointerId = 0;
    /// Screen pixels from the lower-left corner.
    Vector2 position;
    /// Where the press began, screen pixels.
    Vector2 pressPosition;
    /// Pixels moved since the previous event of this pointer.
    Vector2 delta;
    /// Wheel notches (scroll events), up positive.
    Vector2 scrollDelta;
    /// The raycast target the press hit; null when it is gone or there was none.
    GameObject* pressTarget = nullptr;
    /// The raycast target under the pointer now; may be null.
    GameObject* currentTarget = nullptr;
    /// Whether a drag has begun for this press.
    bool dragging = false;
};

} // namespace engine
