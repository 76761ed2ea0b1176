#pragma once
// What a world pointer handler is told about a press on a collider or its release.

#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct WorldPointerEventData {
    /// The finger id, or InputState::kMousePointerId for the mouse (and the simulated touch).
    int pointerId = 0;
    /// Screen pixels from the lower-left corner, now.
    Vector2 position;
    /// Where the press began, screen pixels.
    Vector2 pressPosition;
    /// What the press hit: the collider and the point on it.
    RaycastHit pressHit;
};

} // namespace engine
