#pragma once

namespace Tovik::Maps::Cameras {

/// What a finger or mouse button did in the frame of an InputEvent.
enum class InputPhase {
    Began = 0,
    /// Moved or held still (there is no separate stationary phase).
    Held = 1,
    Ended = 2,
    /// A mouse button that is neither pressed, held nor released in this frame.
    Hovered = 3,
    Canceled = 4,
};

} // namespace Tovik::Maps::Cameras
