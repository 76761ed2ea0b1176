#pragma once
// The engine clock. The frame loop's driver advances it once per frame: the desktop player with real
// frame times, tests and the headless runner with a fixed frame time, so a run repeats to the frame.
// All values are seconds. Scaled values follow the time scale; unscaled ones do not.

namespace engine {

class Time {
public:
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
    static void Reset();
    /// Starts a frame of `unscaledDelta` seconds. A frame of 0 or less counts as 1e-6 s, so a frame
    /// never has a zero scaled duration while the time scale is above 0.
    static void BeginFrame(float unscaledDelta);
    /// Advances the fixed-step clock by one step when a whole step of scaled time is due; false when
    /// none is.
    static bool NextFixedStep();
};

} // namespace engine
