#pragma once
// The lines of the debug view: world-space segments, each in a colour of its own, that editor aids
// (components that draw gizmos, in editor mode only) add while a frame runs, for the device simulator
// to draw over that frame. The list belongs to the current engine and to one frame: the first line
// added in a frame drops those of the frames before, and a frame in which none has been added yet
// reads as empty, so a line shows for exactly the frame it was added in (and, between frames, the
// frame run last). Main thread only.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class DebugLines {
public:
    /// One line from `from` to `to` in world space.
    struct Segment {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    /// Adds a line to the current engine's list of this frame; nothing without a current engine.
    static void Add(Vector3 from, Vector3 to, Color color);
    /// The current engine's lines of this frame, in the order they were added; empty without a current
    /// engine.
    static const std::vector<Segment>& Lines();

    /// Per-engine list (a module service).
    struct State {
        int frame = -1;
        std::vector<Segment> segments;
    };
};

} // namespace engine
