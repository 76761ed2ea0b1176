#pragma once
// Input as game code reads it: touches, mouse, wheel and keys of the current frame, over the current
// engine's InputState (see InputState.h for when events are applied and how presses and releases are
// spread over frames). Every call needs a current engine. Positions are pixels from the lower-left
// corner of the screen.

#include "engine/core/Event.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class InputState;

class Input {
public:
    /// The queue the driver fills before a frame; applied in that frame's Input phase.
    static InputFeed& Feed();

    /// Number of fingers on the screen this frame, those that ended this frame included; on this
    /// desktop build mouse button 0 counts as a touch too (see InputState::polledTouches).
    static int touchCount();
    /// Touch `index` (0 is the mouse's polled touch when there is one, then the earliest current
    /// touch, then in touch-down order); throws std::out_of_range outside 0..touchCount()-1.
    static Touch GetTouch(int index);

    /// Whether mouse button `button` (0..5) is held; false for other numbers.
    static bool GetMouseButton(int button);
    /// True for the whole frame in which the button went down.
    static bool GetMouseButtonDown(int button);
    /// True for the whole frame in which the button went up.
    static bool GetMouseButtonUp(int button);
    /// Pixels; follows the first touch while there is one.
    static Vector2 mousePosition();
    /// Wheel notches turned this frame: (0, dy), up positive.
    static Vector2 mouseScrollDelta();

    /// Whether the key named `name` ("a", "left", "space", ...; case ignored) is held.
    static bool GetKey(std::string_view name);
    /// True for the whole frame in which the key went down.
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// -1, 0 or 1: "Horizontal" from left/right and A/D, "Vertical" from down/up and S/W.
    static float GetAxisRaw(std::string_view axis);
    /// Characters typed this frame (UTF-8).
    static const std::string& inputString();

    /// Raised in the Input phase when a touch ends, with its last position in pixels; while touch
    /// simulation is on, releasing mouse button 0 ends the simulated touch and raises it too.
    static Event<Vector2>& onFingerUp();

    /// Touch simulation requests, counted: `true` adds one request, `false` takes one back;
    /// simulation is on while at least one request stands. Off by default.
    static void SetTouchSimulation(bool on);
    /// The same as SetTouchSimulation(true), for a user that turns it on for its own lifetime.
    static void AddTouchSimulationUser();
    /// The same as SetTouchSimulation(false).
    static void RemoveTouchSimulationUser();
    /// Whether mouse button 0 currently acts as a touch.
    static bool IsTouchSimulationOn();

private:
    static InputState& State();
};

} // namespace engine
