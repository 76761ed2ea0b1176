#pragma once
// The engine clock. The frame loop's driver advances it once per frame: the desktop player with real
// frame times, tests and the headless runner with a fixed frame time, so a run repeats to the frame.
// All values are seconds. Scaled values follow the time scale; unscaled ones do not.
//
// Each engine has a clock of its own (Time::Clock, the engine's first service), made with the engine
// and current while it is: a new engine starts at frame 0 with the default time scale and step. The
// static functions read and set the current engine's clock; with no engine they read a clock that
// never started (frame 0, time 0, scale 1) and the setters do nothing.

namespace engine {

class Time {
public:
    class Clock;

    /// Frames begun since the engine started; 0 before the first frame, 1 during it.
    static int FrameCount();
    /// Scaled game time since start, at the beginning of this frame.
    static float GameTime();
    /// GameTime at double precision, for schedules that must not drift.
    static double GameTimeAsDouble();
    /// UnscaledTime at double precision.
    static double UnscaledTimeAsDouble();
    /// Scaled duration of this frame: the unscaled duration times the time scale.
    static float DeltaTime();
    /// Unscaled time since start, at the beginning of this frame.
    static float UnscaledTime();
    /// Unscaled duration of this frame.
    static float UnscaledDeltaTime();
    /// Real time since start as the driver measures it (the sum of unscaled frame durations).
    static double RealtimeSinceStartup();

    /// Multiplier from unscaled to scaled time; 1 by default, 0 pauses game time. Negative values
    /// are clamped to 0.
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// Length of one fixed step of scaled time (1/50 s by default).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    /// Scaled time at the start of the fixed step being run (or the last one run).
    static float FixedTime();

    // Driven by the engine's frame loop only.
    /// Starts a frame of `unscaledDelta` seconds. A frame of 0 or less counts as 1e-6 s, so a frame
    /// never has a zero scaled duration while the time scale is above 0; it runs no fixed step.
    static void BeginFrame(float unscaledDelta);
    /// Advances the fixed-step clock by one step when a whole step of scaled time is due; false when
    /// none is, and always in a frame given as 0 or less (nothing is stepped and no velocity is derived
    /// from such a frame; the time it stands for is stepped with the next real frame).
    static bool NextFixedStep();

private:
    static constexpr float kDefaultTimeScale = 1;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    /// The current engine's clock; null while no engine is. Read on every clock query, so it is a
    /// plain pointer rather than a look-up through the engine.
    static inline Clock* current_ = nullptr;
};

/// One engine's clock (Engine::Service<Time::Clock>()). Made by the engine before anything else, so
/// it is current from the engine's start and destroyed after everything that reads it.
class Time::Clock {
public:
    /// Becomes the current clock.
    Clock();
    /// Stops being the current clock, when it is.
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

private:
    friend class Time;
    int frameCount_ = 0;
    double gameTime_ = 0;     // start of the current frame
    double unscaledTime_ = 0; // start of the current frame
    double frameEndGameTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = kDefaultTimeScale;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double fixedTime_ = 0;
    int fixedStepsThisFrame_ = 0;
    bool emptyFrame_ = false; // the driver gave a frame of 0 or less
};

inline int Time::FrameCount() {
    return current_ ? current_->frameCount_ : 0;
}
inline float Time::GameTime() {
    return current_ ? static_cast<float>(current_->gameTime_) : 0.0f;
}
inline double Time::GameTimeAsDouble() {
    return current_ ? current_->gameTime_ : 0.0;
}
inline double Time::UnscaledTimeAsDouble() {
    return current_ ? current_->unscaledTime_ : 0.0;
}
inline float Time::DeltaTime() {
    return current_ ? current_->deltaTime_ : 0.0f;
}
inline float Time::UnscaledTime() {
    return current_ ? static_cast<float>(current_->unscaledTime_) : 0.0f;
}
inline float Time::UnscaledDeltaTime() {
    return current_ ? current_->unscaledDeltaTime_ : 0.0f;
}
inline double Time::RealtimeSinceStartup() {
    return current_ ? current_->unscaledTime_ + current_->unscaledDeltaTime_ : 0.0;
}
inline float Time::TimeScale() {
    return current_ ? current_->timeScale_ : kDefaultTimeScale;
}
inline float Time::FixedDeltaTime() {
    return current_ ? current_->fixedDeltaTime_ : kDefaultFixedDeltaTime;
}
inline float Time::FixedTime() {
    return current_ ? static_cast<float>(current_->fixedTime_) : 0.0f;
}

} // namespace engine
