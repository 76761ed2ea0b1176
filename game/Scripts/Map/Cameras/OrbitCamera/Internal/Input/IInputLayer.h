#pragma once

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputEvent.h"

namespace Tovik::Maps::Cameras {

/// Hands one source's events of a frame to its gestures.
class IInputLayer {
public:
    virtual ~IInputLayer() = default;
    virtual void ProcessEvents(const InputEventList& events) = 0;
};

} // namespace Tovik::Maps::Cameras
