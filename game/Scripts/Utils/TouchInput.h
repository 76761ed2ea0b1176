#pragma once
// One touch read the same way in the editor (the left mouse button as a finger) and on a device.

#include "engine/math/Vector2.h"

class TouchInput {
public:
    int touchCount = 0;
    /// Screen pixels; keeps its last value while nothing touches.
    engine::Vector2 position;

    /// Reads the touch now and returns touchCount.
    int GetTouch();
};
