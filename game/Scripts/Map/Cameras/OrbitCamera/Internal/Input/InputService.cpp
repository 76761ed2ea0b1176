/*
 * Refills the sources, then looks for the first one with unconsumed events and gives them to a
 * layer, ending the frame.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputService.h"

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/MouseInputSource.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/ScreenSpaceInputLayer.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/TouchInputSource.h"

namespace Tovik::Maps::Cameras {

InputService::InputService() {
    _sources.push_back(std::make_unique<TouchInputSource>());
    _sources.push_back(std::make_unique<MouseInputSource>());
}

InputService::InputService(IScreenInputGesture& gesture) : InputService() {
    auto layer = std::make_unique<ScreenSpaceInputLayer>();
    layer->Register(gesture);
    _layers.push_back(std::move(layer));
}

void InputService::ProcessFrame() {
    // Every source collects, even one that will not be chosen, so none keeps events from an
    // earlier frame.
    for (auto& source : _sources)
        source->CollectInput();
    ProcessInput();
}

void InputService::ProcessInput() {
    for (auto& layer : _layers) {
        if (!layer)
            continue;
        for (auto& source : _sources) {
            _tempEventList.clear();
            for (const auto& e : source->Events())
                if (e && !e->ConsumedBy())
                    _tempEventList.push_back(e);
            if (!_tempEventList.empty()) {
                layer->ProcessEvents(_tempEventList);
                // Returning, not breaking, also keeps later layers out: a break would offer the
                // same source's still unconsumed events to the next layer.
                return;
            }
        }
    }
}

} // namespace Tovik::Maps::Cameras
