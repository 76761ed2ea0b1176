/*
 * Keeps the line segments added during the current frame in a state held by the engine, emptied by
 * the first Add of a new frame.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void DebugLines::Add(Vector3 from, Vector3 to, Color color) {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    State& s = engine->Service<State>();
    if (s.frame != Time::FrameCount()) {
        s.segments.clear();
        s.frame = Time::FrameCount();
    }
    s.segments.push_back({from, to, color});
}

const std::vector<DebugLines::Segment>& DebugLines::Lines() {
    static const std::vector<Segment> none;
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return none;
    const State& s = engine->Service<State>();
    // Old segments stay stored until the next Add, so a frame without one must not return them.
    return s.frame == Time::FrameCount() ? s.segments : none;
}

} // namespace engine
