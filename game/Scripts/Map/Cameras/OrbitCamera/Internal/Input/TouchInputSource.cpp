/*
 * Turns the touches present in a frame into input events with viewport positions, replacing the
 * previous frame's list; without touches the list is empty, which leaves the frame to the mouse.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/TouchInputSource.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <stdexcept>
#include <string>

namespace Tovik::Maps::Cameras {

void TouchInputSource::CollectInput() {
    events_.clear();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        const engine::Vector3 viewport(touch.position.x * (1 / width), touch.position.y * (1 / height), 0);
        // The finger id, not the index i, identifies the touch, so a gesture can follow one finger
        // from frame to frame.
        events_.push_back(
            std::make_shared<InputEvent>(this, ToInputPhase(touch.phase), engine::Time::UnscaledTime(),
                                         TransformData(touch.fingerId, viewport), std::nullopt));
    }
}

InputPhase TouchInputSource::ToInputPhase(engine::TouchPhase phase) {
    switch (phase) {
    case engine::TouchPhase::Began:
        return InputPhase::Began;
    // A still finger counts as Held too, since a pinch needs a current event from both fingers in
    // every frame.
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        return InputPhase::Held;
    case engine::TouchPhase::Ended:
        return InputPhase::Ended;
    case engine::TouchPhase::Canceled:
        return InputPhase::Canceled;
    }
    throw std::logic_error("Unexpected touch phase value " + std::to_string(static_cast<int>(phase)));
}

} // namespace Tovik::Maps::Cameras
