#pragma once
// The map camera's input pipeline: sources collect the frame's input, then the events of at most one
// source go to the layers. Sources are asked in order, touch first, then mouse; the first source with
// an event that is present and not consumed is handed to the first layer, and the frame ends there. So
// touch and mouse events never mix, a wheel turned while a finger is down is not seen, and, since the
// mouse source always has an event for button 0, a layer runs in every frame.

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IInputLayer.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IInputSource.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IScreenInputGesture.h"

#include <memory>
#include <vector>

namespace Tovik::Maps::Cameras {

class InputService {
public:
    /// A touch source, a mouse source and one screen-space layer holding `gesture` (not owned).
    explicit InputService(IScreenInputGesture& gesture);

    /// Collects and processes one frame; the owner calls it once per frame.
    void ProcessFrame();

private:
    /// The two sources and no layer.
    InputService();
    void ProcessInput();

    std::vector<std::unique_ptr<IInputSource>> _sources;
    std::vector<std::unique_ptr<IInputLayer>> _layers;
    InputEventList _tempEventList;
};

} // namespace Tovik::Maps::Cameras
