#pragma once
// The pings of one engine (Engine::Service<PingService>()), made on the first ping and ended with the
// engine. At the start of every frame (the Input phase) it advances each ping in flight: a simulated
// one by the frame's unscaled time, a real one by looking whether its background probe has finished.
// An answer is applied at that frame's completion point (Engine::Post), so a ping reads as done from
// the completion point on and never inside the call that started it. Main thread only, except for the
// fields of Request marked for the probe.

#include "engine/core/Engine.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

class PingService {
public:
    /// One ping, shared by its handle, the service, posted completions and the background probe, so
    /// that none of them outlives what it touches.
    struct Request {
        explicit Request(std::string a) : address(std::move(a)) {}
        const std::string address;
        // Main thread.
        bool done = false;
        int timeMs = -1;
        /// The handle went or was cancelled: nothing may change it any more.
        bool abandoned = false;
        bool simulated = false;
        /// Simulated round trip in seconds; unscaled seconds counted so far.
        float delay = 0;
        double elapsed = 0;
        // Shared with the background probe.
        std::stop_source stop;
        std::atomic<int> answerMs{-1};
        std::atomic<bool> finished{false};
    };

    /// Adds the service's step to the current engine's Input phase.
    PingService();
    /// Removes the step and stops every probe still running; their pings never answer.
    ~PingService();
    PingService(const PingService&) = delete;
    PingService& operator=(const PingService&) = delete;

    /// Starts `request`: on the simulated network when it is enabled, else with a probe on a
    /// background thread.
    void Start(const std::shared_ptr<Request>& request);
    /// Pings still in flight that may answer.
    int InFlight() const { return static_cast<int>(inFlight_.size()); }

    /// The address a connectivity check pings: set by the program at start-up (the content server's
    /// host, or loopback when the content comes from a local folder); loopback until then.
    const std::string& ProbeAddress() const { return probeAddress_; }
    void SetProbeAddress(std::string address) { probeAddress_ = std::move(address); }

private:
    /// The Input phase: advances every ping in flight and posts the answers that came.
    void Advance();
    static void PostAnswer(const std::shared_ptr<Request>& request, int timeMs);

    Engine* engine_;
    Engine::HookId hook_;
    std::vector<std::shared_ptr<Request>> inFlight_;
    std::string probeAddress_ = "127.0.0.1";
};

} // namespace engine
