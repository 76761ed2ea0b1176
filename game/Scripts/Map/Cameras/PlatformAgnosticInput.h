#pragma once
// Touch input that also runs with a mouse. On a mobile platform it reads the platform's touches; on
// any other, the primary mouse button is the only touch: Began in the frame it goes down, Ended in the
// frame it goes up, Moved while it is held and moves (Stationary while it rests), each with the pixel
// delta since the last recorded frame. The first read in a frame records it; later reads in the same
// frame return the same touch. The mouse record belongs to the current engine, one per run.

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Tovik::Maps::Cameras {

class PlatformAgnosticInput {
public:
    /// The platform's touch count on mobile; elsewhere 1 while the primary button is held, or was
    /// pressed or released this frame, and 0 otherwise.
    static int TouchCount();
    /// The platform's touch `index` on mobile; elsewhere the mouse's touch (the index is ignored).
    static engine::Touch GetTouch(int index);
    /// Whether any interface object lies under `position` (screen pixels from the lower left).
    static bool IsOverUIObject(engine::Vector2 position);

private:
    /// The mouse's touch record (one per engine).
    class MouseEventBuffer {
    public:
        /// Records the frame's phase and position (pixels); only the first call in a frame counts.
        void RecordFrame(engine::TouchPhase touchPhase, engine::Vector2 mousePosition);
        /// Finger id 1, the recorded phase, position and delta.
        engine::Touch GetTouch() const;

    private:
        engine::TouchPhase _touchPhase = engine::TouchPhase::Began;
        engine::Vector2 _priorPosition;
        engine::Vector2 _currentDelta;
        int _lastFrame = 0;
    };

    static engine::Touch TouchFromMouse();
};

} // namespace Tovik::Maps::Cameras
