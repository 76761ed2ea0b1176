/*
 * Runs the gestures in turn, each finishing PostProcessInput before the next is shown events, so
 * consuming there still hides them.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/ScreenSpaceInputLayer.h"

namespace Tovik::Maps::Cameras {

void ScreenSpaceInputLayer::ProcessEvents(const InputEventList& events) {
    for (IScreenInputGesture* gesture : _gestures) {
        for (const auto& e : events)
            if (!e->ConsumedBy())
                gesture->ProcessEvent(e);
        gesture->PostProcessInput();
    }
}

} // namespace Tovik::Maps::Cameras
