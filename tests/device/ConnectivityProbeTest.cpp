/*
 * Checks how the probe judges whether a host can be reached, using only the loopback address, so
 * no outside network is needed. LoopbackPort plays a host that accepts, refuses or stalls. A
 * refusal counts as an answer, because something at the address sent it, while silence up to the
 * deadline does not. A result without an answer carries a round trip of -1.
 */
#include "engine/device/ConnectivityProbe.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Outcome = ConnectivityProbe::Outcome;

/// A TCP socket bound to an ephemeral port of 127.0.0.1, listening or not (then it refuses).
class LoopbackPort {
public:
    // The zeroed address has port 0, which asks the system for a free port, and getsockname then
    // reads which one it chose, so it has to come after bind. The chain stops at the first failure
    // and leaves ok() false, which tests check before using the port.
    LoopbackPort(bool listening, int backlog = 8) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
              getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &length) == 0 &&
              (!listening || listen(fd_, backlog) == 0);
        port_ = ntohs(a.sin_port);
    }
    ~LoopbackPort() {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same descriptor twice.
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    bool ok() const { return ok_; }
    std::uint16_t port() const { return port_; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::uint16_t port_ = 0;
};

/// Connections waiting on `listener`, taken without blocking.
int AcceptWaiting(int listener) {
    // Without this flag, accept would wait forever once the queue is empty. With it, accept
    // returns -1 and ends the loop. The flag stays set on the listener afterwards.
    fcntl(listener, F_SETFL, fcntl(listener, F_GETFL) | O_NONBLOCK);
    int count = 0;
    for (int fd; (fd = accept(listener, nullptr, nullptr)) >= 0; ++count)
        close(fd);
    return count;
}

TEST(ConnectivityProbeTest, ATcpConnectionThatCompletesOrIsRefusedIsAnAnswer) {
    for (bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listening" : "refusing");
        LoopbackPort port(listening);
        ASSERT_TRUE(port.ok());
        const auto r = ConnectivityProbe::TcpConnect("127.0.0.1", port.port(), 2s);
        EXPECT_EQ(r.outcome, Outcome::Answered);
        // A loopback connection can take less than a millisecond, so 0 is a valid time.
        EXPECT_GE(r.roundTripMs, 0);
        if (listening) {
            // The system completes the connection without a call to accept, so it waits in the
            // queue until it is counted here.
            EXPECT_EQ(AcceptWaiting(port.fd()), 1); // the host saw one connection
        }
    }
}

TEST(ConnectivityProbeTest, AHostThatNeverCompletesTheConnectionIsNoAnswerByTheDeadline) {
    // A listener whose one-place queue is full drops further connection attempts unanswered.
    LoopbackPort port(true, 0);
    ASSERT_TRUE(port.ok());
    // Takes up the only place in the queue. Nothing accepts it, and it stays open until the probe
    // has returned, or a place could come free.
    int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port.port());
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    const auto r = ConnectivityProbe::TcpConnect("127.0.0.1", port.port(), 300ms);
    EXPECT_EQ(r.outcome, Outcome::NoAnswer);
    EXPECT_EQ(r.roundTripMs, -1);
    close(filler);
}

/// True when net.ipv4.ping_group_range includes this process's group.
bool IcmpDatagramsAllowed() {
    std::ifstream in("/proc/sys/net/ipv4/ping_group_range");
    // The range includes both ends, and low above high means nobody: with "1 0", group 1000 fails
    // 1000 <= 0. A missing or unreadable file leaves the stream failed, which also gives false.
    long low = 1, high = 0;
    in >> low >> high;
    const long group = static_cast<long>(getgid());
    return in && low <= group && group <= high;
}

TEST(ConnectivityProbeTest, IcmpEchoOfLoopbackAnswersWhereTheSystemAllowsIt) {
    const auto r = ConnectivityProbe::IcmpEcho("127.0.0.1", 2s);
    // Whether the echo is permitted depends on the machine, so the expected outcome is chosen from
    // its setting and the test can pass either way.
    if (IcmpDatagramsAllowed()) {
        EXPECT_EQ(r.outcome, Outcome::Answered);
        EXPECT_GE(r.roundTripMs, 0);
    } else {
        EXPECT_EQ(r.outcome, Outcome::NotAllowed);
        EXPECT_EQ(r.roundTripMs, -1);
    }
}

TEST(ConnectivityProbeTest, TheFullProbeAnswersForLoopbackAndNotForWhatItCannotTry) {
    // Only the outcome is checked, not which kind of attempt brought the answer.
    EXPECT_EQ(ConnectivityProbe::Probe("127.0.0.1", 2s).outcome, Outcome::Answered);

    // A stop requested beforehand, no time at all and an empty host each end as NoAnswer, even
    // though loopback itself would answer.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(ConnectivityProbe::Probe("127.0.0.1", 2s, stopped.get_token()).outcome, Outcome::NoAnswer);
    EXPECT_EQ(ConnectivityProbe::Probe("127.0.0.1", 0ms).outcome, Outcome::NoAnswer);
    EXPECT_EQ(ConnectivityProbe::Probe("", 2s).outcome, Outcome::NoAnswer);
}

} // namespace
} // namespace engine
