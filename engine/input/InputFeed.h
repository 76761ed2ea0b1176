#pragma once
// The queue through which the driver (the desktop player's window, the headless runner's script, a
// test) hands raw input to the engine. Events queue in the order given and are applied together in the
// next Input phase of the frame (see InputState), so what game code reads stays the same for the whole
// frame. Positions are pixels from the lower-left corner of the screen.

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputFeed {
public:
    /// One queued event.
    struct Event {
        enum class Kind {
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            MouseDown,
            MouseUp,
            MouseMove,
            MouseLeave,
            Scroll,
            KeyDown,
            KeyUp,
            Text
        };
        Kind kind = Kind::MouseMove;
        /// Finger id or mouse button.
        int id = 0;
        Vector2 position;
        /// Scroll amount (wheel notches, up positive).
        float amount = 0;
        /// Key name, lower case; typed characters for Text.
        std::string text;
    };

    /// A finger goes down at `position` (pixels).
    void TouchDown(int fingerId, Vector2 position);
    /// A finger that is down moves to `position`; ignored for a finger that is not down.
    void TouchMove(int fingerId, Vector2 position);
    /// A finger that is down lifts at `position`; ignored for a finger that is not down.
    void TouchUp(int fingerId, Vector2 position);
    /// The system takes a touch away without the finger lifting.
    void TouchCancel(int fingerId);
    /// Mouse button `button` (0 left, 1 right, 2 middle, 3..5 extra) goes down at `position`.
    void MouseDown(int button, Vector2 position);
    void MouseUp(int button, Vector2 position);
    /// The mouse moves to `position`.
    void MouseMove(Vector2 position);
    /// The mouse leaves the screen (the window).
    void MouseLeave();
    /// The wheel turns by `dy` notches; up is positive.
    void Scroll(float dy);
    /// A key goes down, by name ("a", "left", "space", "backspace", "return", "escape"); case is ignored.
    void KeyDown(std::string_view name);
    void KeyUp(std::string_view name);
    /// Characters typed (UTF-8), as a text input field receives them.
    void Text(std::string_view characters);

    /// Takes the queued events, oldest first, leaving the queue empty.
    std::vector<Event> Take();
    bool IsEmpty() const { return events_.empty(); }

private:
    void Push(Event::Kind kind, int id, Vector2 position, float amount = 0, std::string text = {});

    std::vector<Event> events_;
};

} // namespace engine
