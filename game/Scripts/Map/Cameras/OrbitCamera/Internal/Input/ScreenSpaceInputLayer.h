#pragma once

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IInputLayer.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IScreenInputGesture.h"

namespace Tovik::Maps::Cameras {

/// Shows each gesture, in registration order, every event not consumed at that moment, then calls its
/// PostProcessInput; an event a gesture consumes is hidden from the gestures after it.
class ScreenSpaceInputLayer : public IInputLayer {
public:
    /// Appends `gesture` (not owned; it outlives the layer).
    void Register(IScreenInputGesture& gesture) { _gestures.push_back(&gesture); }
    void ProcessEvents(const InputEventList& events) override;

private:
    std::vector<IScreenInputGesture*> _gestures;
};

} // namespace Tovik::Maps::Cameras
