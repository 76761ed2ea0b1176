#pragma once
// The simulated network the tests and the headless runner put in place of the real one. While it is
// enabled, pings and the reachability query consult it instead of the system: online, a ping answers
// after the scripted delay of unscaled engine time, counted frame by frame on the engine's clock (so a
// run repeats to the frame); offline, pings never answer and nothing is reachable. The settings are
// read when a ping starts, except going offline, which loses every simulated ping still waiting.
// The switch and the settings belong to the current engine: a new engine starts with the simulation
// off, online, with the default delay. With no engine the queries read those defaults and the setters
// need one. Main thread only.

namespace engine {

/// The current engine's switch and settings of the simulated network.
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
};

} // namespace engine
