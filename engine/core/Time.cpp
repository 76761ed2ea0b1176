#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clock {
    int frameCount = 0;
    double gameTime = 0;     // start of the current frame
    double unscaledTime = 0; // start of the current frame
    double frameEndGameTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    int fixedStepsThisFrame = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

// At most this many fixed steps run in one frame, so a long frame does not spiral.
constexpr int kMaxFixedStepsPerFrame = 8;

} // namespace

int Time::FrameCount() {
    return C().frameCount;
}
float Time::GameTime() {
    return static_cast<float>(C().gameTime);
}
double Time::GameTimeAsDouble() {
    return C().gameTime;
}
double Time::UnscaledTimeAsDouble() {
    return C().unscaledTime;
}
float Time::DeltaTime() {
    return C().deltaTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::UnscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
double Time::RealtimeSinceStartup() {
    return C().unscaledTime + C().unscaledDeltaTime;
}
float Time::TimeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return C().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    C().fixedDeltaTime = std::max(0.0001f, step);
}
float Time::FixedTime() {
    return static_cast<float>(C().fixedTime);
}

void Time::Reset() {
    C() = Clock{};
}

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = C();
    if (!(unscaledDelta > 0))
        unscaledDelta = 1e-6f;
    if (c.frameCount > 0) {
        c.gameTime += c.deltaTime;
        c.unscaledTime += c.unscaledDeltaTime;
    }
    c.frameCount += 1;
    c.unscaledDeltaTime = unscaledDelta;
    c.deltaTime = unscaledDelta * c.timeScale;
    c.frameEndGameTime = c.gameTime + c.deltaTime;
    c.fixedStepsThisFrame = 0;
}

bool Time::NextFixedStep() {
    Clock& c = C();
    if (c.fixedStepsThisFrame >= kMaxFixedStepsPerFrame) {
        // Drop the backlog rather than fall further behind.
        c.fixedTime = std::max(c.fixedTime, c.frameEndGameTime - c.fixedDeltaTime);
        return false;
    }
    if (c.fixedTime + c.fixedDeltaTime > c.frameEndGameTime + 1e-9)
        return false;
    c.fixedTime += c.fixedDeltaTime;
    c.fixedStepsThisFrame += 1;
    return true;
}

} // namespace engine
