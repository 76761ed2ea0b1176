#pragma once

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/IGesture.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputEvent.h"

namespace Tovik::Maps::Cameras {

/// A gesture on screen positions: shown each event of a frame that is not consumed yet.
class IScreenInputGesture : public IGesture {
public:
    virtual void ProcessEvent(const std::shared_ptr<InputEvent>& inputEvent) = 0;
};

} // namespace Tovik::Maps::Cameras
