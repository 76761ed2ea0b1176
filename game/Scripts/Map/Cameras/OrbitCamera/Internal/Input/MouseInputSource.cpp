/*
 * Polls the mouse buttons and replaces the event list with new events for the buttons worth
 * reporting.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/MouseInputSource.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace Tovik::Maps::Cameras {

void MouseInputSource::CollectInput() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Vector2 mouse = engine::Input::mousePosition();
    // Pixels become viewport fractions: (960, 540) on a 1920 by 1080 screen gives (0.5, 0.5).
    const engine::Vector3 viewport(mouse.x * (1 / width), mouse.y * (1 / height), 0);
    events_.clear();
    for (int button = 0; button < static_cast<int>(MaxMouseButtons); ++button) {
        const InputPhase phase = CurrentMousePhase(button);
        // Button 0 stays even when idle, because its event carries the wheel delta when no button
        // is pressed.
        if (button > 0 && phase == InputPhase::Hovered)
            continue;
        events_.push_back(std::make_shared<InputEvent>(this, phase, engine::Time::UnscaledTime(),
                                                       TransformData(button, viewport),
                                                       engine::Input::mouseScrollDelta()));
    }
}

// Down is tested before held, so a button that reports both in its press frame still yields Began,
// which a swipe needs to start.
InputPhase MouseInputSource::CurrentMousePhase(int button) {
    if (engine::Input::GetMouseButtonDown(button))
        return InputPhase::Began;
    if (engine::Input::GetMouseButton(button))
        return InputPhase::Held;
    if (engine::Input::GetMouseButtonUp(button))
        return InputPhase::Ended;
    return InputPhase::Hovered;
}

} // namespace Tovik::Maps::Cameras
