/*
 * Finds out whether a host answers by sending an ICMP echo or opening a TCP connection, on
 * non-blocking sockets and on the calling thread. Each public probe fixes its deadline before
 * resolving the name, so a slow lookup eats into the time left for waiting. Probe goes through the
 * resolved addresses and turns to TCP for one where ICMP is not allowed; the other two use the
 * first address alone. WaitFor does the waiting for both kinds and watches the deadline and the
 * stop token.
 */
#include "engine/device/ConnectivityProbe.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = ConnectivityProbe::Outcome;
using Result = ConnectivityProbe::Result;

// The longest single poll, which bounds how late a stop is noticed: with 250 ms left, WaitFor
// polls for 100, 100 and then 50 ms.
constexpr std::chrono::milliseconds kWaitSlice{100};

// A copy of one resolved address with room for either family, so that it outlives the list
// getaddrinfo returns.
struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family() const { return storage.ss_family; }
};

/// Closes the socket it holds.
struct Socket {
    int fd = -1;
    explicit Socket(int f) : fd(f) {}
    ~Socket() {
        if (fd >= 0)
            close(fd);
    }
    // A copy would close the same descriptor a second time, perhaps after the system had given its
    // number to something else.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

// Gives the IPv4 and IPv6 addresses in the resolver's order. A name that does not resolve gives an
// empty list, which the callers turn into NoAnswer.
std::vector<Address> Resolve(const std::string& host) {
    std::vector<Address> out;
    if (host.empty())
        return out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM; // one entry per address
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0)
        return out;
    for (addrinfo* a = list; a; a = a->ai_next) {
        // The length check keeps the memcpy below inside `storage`.
        if ((a->ai_family != AF_INET && a->ai_family != AF_INET6) || a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Address address;
        std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        out.push_back(address);
    }
    freeaddrinfo(list);
    return out;
}

// Rounds to the nearest millisecond: 1499 us gives 1 and 1500 us gives 2. An answer in under half
// a millisecond gives 0, which is still an answer.
int ElapsedMs(Clock::time_point since) {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since).count();
    return static_cast<int>(std::llround(static_cast<double>(us) / 1000.0));
}

/// Waits until `fd` reports one of `events`, the deadline passes or a stop is asked for; the events
/// seen, 0 when none.
short WaitFor(int fd, short events, Clock::time_point deadline, const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // The cast drops fractions, so less than a whole millisecond counts as passed; otherwise
        // poll would be called with a timeout of 0 over and over until the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return 0;
        pollfd p{fd, events, 0};
        const int rc = poll(&p, 1, static_cast<int>(std::min(left, kWaitSlice).count()));
        // These can be POLLERR or POLLHUP, which poll reports unasked. The callers therefore go on
        // to ask the socket itself what happened.
        if (rc > 0)
            return p.revents;
        if (rc < 0 && errno != EINTR)
            return 0;
    }
    return 0;
}

Result Answered(Clock::time_point sent) {
    return {Outcome::Answered, ElapsedMs(sent)};
}

Result IcmpEchoTo(const Address& to, Clock::time_point deadline, const std::stop_token& stop) {
    const bool v4 = to.family() == AF_INET;
    const int protocol = v4 ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
    Socket s(socket(to.family(), SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol));
    if (s.fd < 0) {
        const int e = errno;
        // These errors mean that this kind of socket is not to be had here, which sends Probe on
        // to TCP. Other failures count as no answer.
        if (e == EACCES || e == EPERM || e == EPROTONOSUPPORT || e == EAFNOSUPPORT || e == ESOCKTNOSUPPORT)
            return {Outcome::NotAllowed, -1};
        return {};
    }

    // Echo request: type, code, checksum, identifier, sequence, payload. The system fills in the
    // identifier and the checksum of a datagram ICMP socket.
    static std::atomic<std::uint16_t> nextSequence{1};
    // Probes on several threads share the counter, hence the atomic. It wraps from 65535 to 0,
    // which does no harm as the number just tells one echo from another.
    const std::uint16_t sequence = nextSequence.fetch_add(1);
    unsigned char packet[8 + 16] = {};
    packet[0] = v4 ? 8 : 128;
    // High byte first, as the network order asks: sequence 258 becomes the bytes 1 and 2.
    packet[6] = static_cast<unsigned char>(sequence >> 8);
    packet[7] = static_cast<unsigned char>(sequence & 0xff);
    // The payload depends on the sequence number too, so the comparison below tells this echo's
    // reply from another's. For sequence 1 the first payload byte is 8 * 7 + 1 = 57.
    for (size_t i = 8; i < sizeof packet; ++i)
        packet[i] = static_cast<unsigned char>(i * 7 + sequence);

    const auto sent = Clock::now();
    if (sendto(s.fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to.storage), to.length) <
        0) {
        const int e = errno;
        return {e == EACCES || e == EPERM ? Outcome::NotAllowed : Outcome::NoAnswer, -1};
    }
    const unsigned char replyType = v4 ? 0 : 129;
    // A datagram that is not the awaited reply is dropped and the wait goes on towards the same
    // deadline, so stray packets cannot lengthen the probe.
    for (;;) {
        const short events = WaitFor(s.fd, POLLIN, deadline, stop);
        if (events == 0)
            return {};
        unsigned char reply[1500];
        const ssize_t n = recv(s.fd, reply, sizeof reply, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return {}; // an error report: unreachable, no answer from the host
        }
        // The length is tested first, so the comparisons read just bytes that recv has filled in.
        if (n >= static_cast<ssize_t>(sizeof packet) && reply[0] == replyType && reply[6] == packet[6] &&
            reply[7] == packet[7] && std::memcmp(reply + 8, packet + 8, sizeof packet - 8) == 0)
            return Answered(sent);
    }
}

// Takes the address by value because it writes the port into it; the lookup passed no service
// name, so none is set yet.
Result TcpConnectTo(Address to, std::uint16_t port, Clock::time_point deadline, const std::stop_token& stop) {
    if (to.family() == AF_INET)
        reinterpret_cast<sockaddr_in*>(&to.storage)->sin_port = htons(port);
    else
        reinterpret_cast<sockaddr_in6*>(&to.storage)->sin6_port = htons(port);
    Socket s(socket(to.family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.fd < 0)
        return {};
    const auto sent = Clock::now();
    // A non-blocking connect usually reports EINPROGRESS, but a connection or a refusal can also
    // come at once.
    if (connect(s.fd, reinterpret_cast<const sockaddr*>(&to.storage), to.length) == 0 ||
        errno == ECONNREFUSED)
        return Answered(sent);
    if (errno != EINPROGRESS)
        return {};
    if (WaitFor(s.fd, POLLOUT, deadline, stop) == 0)
        return {};
    // A writable socket means that the attempt is over, not that it succeeded; SO_ERROR holds how
    // it ended.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return {};
    return error == 0 || error == ECONNREFUSED ? Answered(sent) : Result{};
}

} // namespace

ConnectivityProbe::Result ConnectivityProbe::Probe(const std::string& address,
                                                   std::chrono::milliseconds timeout, std::stop_token stop) {
    const auto deadline = Clock::now() + timeout;
    for (const Address& to : Resolve(address)) {
        // The addresses share one deadline. A silent first address can use up all the time, so
        // later ones get a turn when an earlier one fails early.
        if (stop.stop_requested() || Clock::now() >= deadline)
            break;
        Result r = IcmpEchoTo(to, deadline, stop);
        if (r.outcome == Outcome::NotAllowed)
            r = TcpConnectTo(to, kFallbackTcpPort, deadline, stop);
        if (r.outcome == Outcome::Answered)
            return r;
    }
    return {};
}

ConnectivityProbe::Result ConnectivityProbe::IcmpEcho(const std::string& address,
                                                      std::chrono::milliseconds timeout,
                                                      std::stop_token stop) {
    const auto deadline = Clock::now() + timeout;
    const std::vector<Address> all = Resolve(address);
    return all.empty() ? Result{} : IcmpEchoTo(all.front(), deadline, stop);
}

ConnectivityProbe::Result ConnectivityProbe::TcpConnect(const std::string& address, std::uint16_t port,
                                                        std::chrono::milliseconds timeout,
                                                        std::stop_token stop) {
    const auto deadline = Clock::now() + timeout;
    const std::vector<Address> all = Resolve(address);
    return all.empty() ? Result{} : TcpConnectTo(all.front(), port, deadline, stop);
}

} // namespace engine
