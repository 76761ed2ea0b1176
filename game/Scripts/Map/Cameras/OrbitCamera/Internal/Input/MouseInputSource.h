#pragma once

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IInputSource.h"

namespace Tovik::Maps::Cameras {

/// Button 0 yields an event in every frame, whatever its phase (Hovered when idle); buttons 1 to 5
/// only while pressed, held or released. Every event carries the frame's wheel delta.
class MouseInputSource : public IInputSource {
public:
    static constexpr unsigned MaxMouseButtons = 6;

    const InputEventList& Events() const override { return events_; }
    void CollectInput() override;

private:
    static InputPhase CurrentMousePhase(int button);

    InputEventList events_;
};

} // namespace Tovik::Maps::Cameras
