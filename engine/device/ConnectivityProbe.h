#pragma once
// Blocking probes of whether a host answers, run off the main thread (a ping runs them on a background
// thread). An ICMP echo goes through an unprivileged ICMP datagram socket, which the system allows when
// net.ipv4.ping_group_range includes the user's group; where it does not, a TCP connection attempt to
// port 443 takes its place. A reply to the echo, a completed connection and a refused connection (the
// host itself said no) are answers; a timeout, an unreachable network or host and a name that does not
// resolve are not. Host names are resolved with the system resolver. Every probe gives up at its
// deadline, and when its stop token is asked to stop (checked at least every 100 ms while waiting; name
// resolution itself cannot be cut short).

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

namespace engine {

/// Connectivity probes of one address: ICMP echo, TCP connection attempt, or the first that applies.
class ConnectivityProbe {
public:
    enum class Outcome { Answered, NoAnswer, NotAllowed };
    struct Result {
        Outcome outcome = Outcome::NoAnswer;
        /// Round trip in whole milliseconds when answered; -1 otherwise.
        int roundTripMs = -1;
    };

    /// How long a ping waits for an answer before it gives up.
    static constexpr std::chrono::milliseconds kPingTimeout{10000};
    /// The port a TCP connection attempt goes to where ICMP is not allowed.
    static constexpr std::uint16_t kFallbackTcpPort = 443;

    /// Resolves `address` (IPv4, IPv6 or a host name) and probes its addresses in turn until one
    /// answers: an ICMP echo where the system allows it, else a TCP connection attempt to port 443.
    /// Answered or NoAnswer; `timeout` bounds the whole probe, resolution included. Blocks.
    static Result Probe(const std::string& address, std::chrono::milliseconds timeout,
                        std::stop_token stop = {});
    /// One ICMP echo to the first address `address` resolves to; NotAllowed when the system refuses
    /// this user an ICMP datagram socket. Blocks.
    static Result IcmpEcho(const std::string& address, std::chrono::milliseconds timeout,
                           std::stop_token stop = {});
    /// A TCP connection attempt to `port` of the first address `address` resolves to; a completed or
    /// a refused connection is an answer. Blocks.
    static Result TcpConnect(const std::string& address, std::uint16_t port,
                             std::chrono::milliseconds timeout, std::stop_token stop = {});
};

} // namespace engine
