#pragma once

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputEvent.h"

namespace Tovik::Maps::Cameras {

/// Turns one kind of platform input into InputEvents, once per frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// The events of the current frame.
    virtual const InputEventList& Events() const = 0;
    /// Replaces the content of Events() with this frame's events.
    virtual void CollectInput() = 0;
};

} // namespace Tovik::Maps::Cameras
