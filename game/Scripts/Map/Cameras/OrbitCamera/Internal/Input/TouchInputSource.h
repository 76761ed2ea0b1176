#pragma once

#include "engine/input/Touch.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IInputSource.h"

namespace Tovik::Maps::Cameras {

/// One event per touch the platform reports this frame (on the desktop the primary mouse button is
/// one of them, see engine::Input::touchCount), in the platform's order; no wheel delta.
class TouchInputSource : public IInputSource {
public:
    const InputEventList& Events() const override { return events_; }
    void CollectInput() override;

    /// Began -> Began, Moved and Stationary -> Held, Ended -> Ended, Canceled -> Canceled. Any other
    /// value throws std::logic_error naming the value.
    static InputPhase ToInputPhase(engine::TouchPhase phase);

private:
    InputEventList events_;
};

} // namespace Tovik::Maps::Cameras
