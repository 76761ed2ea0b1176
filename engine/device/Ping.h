#pragma once
// One ping of an address, read by polling: isDone() turns true once the host answered, and TimeMs() then
// holds the round trip. Starting never blocks; the probe runs on a background thread (or on the
// simulated network, see SimulatedNetwork) and the answer is applied on the main thread at a frame's
// completion point (see PingService). A ping that gets no answer, within 10 s with the real network,
// never becomes done. Destroying the handle or Cancel() abandons the ping: it never changes again and
// its probe stops. A ping needs a current engine to be answered. Main thread only.

#include "engine/device/PingService.h"

#include <memory>
#include <string>

namespace engine {

/// A ping of one address.
class Ping {
public:
    /// Starts pinging `address` (an IPv4 or IPv6 address or a host name) at once; main thread.
    explicit Ping(std::string address);
    /// Abandons the ping if it is still running.
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    /// Takes over the ping; the moved-from handle reads as never done, with no address.
    Ping(Ping&& other) noexcept = default;
    /// Abandons this handle's ping and takes over `other`'s.
    Ping& operator=(Ping&& other) noexcept;

    /// True once an answer came; stays false for a ping that is never answered or was cancelled first.
    bool isDone() const { return state_ && state_->done; }
    /// Round trip in whole milliseconds once done; -1 until then.
    int TimeMs() const { return state_ ? state_->timeMs : -1; }
    /// The address as given.
    const std::string& Address() const;

    /// Abandons the ping: it keeps what it reads now and stops waiting for an answer.
    void Cancel();

private:
    std::shared_ptr<PingService::Request> state_;
};

} // namespace engine
