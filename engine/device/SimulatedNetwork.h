#pragma once
// The simulated network the tests and the headless runner put in place of the real one. While it is
// enabled, pings and the reachability query consult it instead of the system: online, a ping answers
// after the scripted delay of unscaled engine time, counted frame by frame on the engine's clock (so a
// run repeats to the frame); offline, pings never answer and nothing is reachable. The settings are
// read when a ping starts, except going offline, which loses every simulated ping still waiting.
// Process-wide; safe from any thread.

namespace engine {

/// The process-wide switch and settings of the simulated network.
class SimulatedNetwork {
public:
    /// Round trip of a simulated ping unless scripted otherwise, in seconds.
    static constexpr float kDefaultPingDelay = 0.05f;

    /// Turns the simulation on, or off (pings and reachability use the real system). Off by default.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Online (the default) or offline.
    static void SetOnline(bool online);
    static bool IsOnline();

    /// Pings started from now on answer after `seconds` of unscaled engine time (0 or less: at the
    /// next completion point). Also ends SetPingNever.
    static void SetPingDelay(float seconds);
    /// Pings started from now on never answer, as if every host ignored them.
    static void SetPingNever();
    /// The delay pings started now get, in seconds; negative when they never answer.
    static float PingDelay();

    /// Simulation off, online, default delay.
    static void ResetForTests();
};

} // namespace engine
