#pragma once
// One finger on the screen as the input state reports it for the current frame.

#include "engine/math/Vector2.h"

namespace engine {

class TypeRegistry;

/// What a finger did this frame.
enum class TouchPhase {
    /// Put down this frame.
    Began,
    /// Moved this frame.
    Moved,
    /// Held still this frame.
    Stationary,
    /// Lifted this frame; the touch leaves the list at the next frame.
    Ended,
    /// Taken away by the system this frame (touch simulation switched off while pressed).
    Canceled,
};

struct Touch {
    /// Registers TouchPhase.
    static void Register(TypeRegistry& registry);

    /// The driver's id of the finger; stays the same while the finger is down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the lower-left corner of the screen.
    Vector2 position;
    /// Pixels moved since the previous frame.
    Vector2 deltaPosition;
};

} // namespace engine
