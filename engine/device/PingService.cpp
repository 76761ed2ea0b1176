/*
 * Carries each ping from start to answer. Start either queues a simulated request or launches a
 * detached probe thread, and Advance then checks the queue once per frame. Both routes end in
 * PostAnswer, which alone writes the result fields. The probe thread reports only through atomics
 * in the request.
 */
#include "engine/device/PingService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/ConnectivityProbe.h"
#include "engine/device/SimulatedNetwork.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// Slack for the float frame times summed into a simulated ping's clock: 1/60 s frames reach 2.5 s
// after 150 frames whichever way each frame time was rounded.
constexpr double kClockSlack = 1e-5;

} // namespace

PingService::PingService()
    : engine_(&Engine::Current()), hook_(engine_->AddHook(Engine::Hook::Input, [this] { Advance(); })) {}

PingService::~PingService() {
    // The hook's callback captures this, so it has to go before the members do. Probe threads are
    // not joined; each keeps its request alive itself.
    engine_->RemoveHook(hook_);
    for (auto& r : inFlight_)
        r->stop.request_stop();
}

void PingService::Start(const std::shared_ptr<Request>& request) {
    if (SimulatedNetwork::IsEnabled()) {
        request->simulated = true;
        request->delay = SimulatedNetwork::PingDelay();
        if (!SimulatedNetwork::IsOnline() || request->delay < 0)
            return; // never answers
        if (request->delay <= kClockSlack) {
            PostAnswer(request, 0);
            return;
        }
        inFlight_.push_back(request);
        return;
    }

    // The probe owns its own reference, so it never touches anything that may be gone.
    std::shared_ptr<Request> shared = request;
    try {
        std::thread([shared] {
            const ConnectivityProbe::Result r = ConnectivityProbe::Probe(
                shared->address, ConnectivityProbe::kPingTimeout, shared->stop.get_token());
            // A probe without an answer leaves -1, which Advance takes as no result; clamping
            // keeps an answered ping from looking like that.
            if (r.outcome == ConnectivityProbe::Outcome::Answered)
                shared->answerMs.store(std::max(r.roundTripMs, 0), std::memory_order_relaxed);
            // Pairs with the acquire load in Advance: once finished reads true, the relaxed
            // answerMs is visible too.
            shared->finished.store(true, std::memory_order_release);
        }).detach();
    } catch (const std::system_error& e) {
        Log::Warning("Ping of " + request->address + " could not start: " + e.what());
        return;
    }
    inFlight_.push_back(request);
}

void PingService::Advance() {
    const double dt = Time::UnscaledDeltaTime();
    const bool online = SimulatedNetwork::IsOnline();
    std::erase_if(inFlight_, [&](const std::shared_ptr<Request>& r) {
        if (r->abandoned) {
            r->stop.request_stop();
            return true;
        }
        if (r->simulated) {
            if (!online)
                return true; // lost with the network
            r->elapsed += dt;
            if (r->elapsed + kClockSlack < r->delay)
                return false;
            // Reports the configured delay, not the frame-rounded elapsed time: a 0.03 s delay at
            // 1/60 s frames ends on the second frame, near 0.033 s, yet gives 30.
            PostAnswer(r, static_cast<int>(std::lround(static_cast<double>(r->delay) * 1000.0)));
            return true;
        }
        if (!r->finished.load(std::memory_order_acquire))
            return false;
        const int ms = r->answerMs.load(std::memory_order_relaxed);
        if (ms >= 0)
            PostAnswer(r, ms);
        return true;
    });
}

void PingService::PostAnswer(const std::shared_ptr<Request>& request, int timeMs) {
    Engine::Post([request, timeMs] {
        // Checked again when the posted call runs, because the handle may have cancelled after the
        // answer was queued.
        if (request->abandoned || request->done)
            return;
        request->done = true;
        request->timeMs = timeMs;
    });
}

} // namespace engine
