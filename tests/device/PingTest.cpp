/*
 * Drives Ping against a simulated network with a chosen delay, then against the real loopback.
 * With the simulation, time advances only through Frames, so the frame of an answer and the
 * reported milliseconds can be checked exactly. Real probes run in the background, so those tests
 * sleep between frames and check only that an answer comes. Throughout, a ping that has no answer
 * reads as not done with a time of -1, and the service's count of pings in flight must return to
 * zero.
 */
#include "engine/device/Ping.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/device/SimulatedNetwork.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using testing_support::kFrameTime;

class SimulatedPingTest : public testing_support::EngineTest {
protected:
    SimulatedPingTest() { SimulatedNetwork::SetEnabled(true); }
};

TEST_F(SimulatedPingTest, AnswersOnTheFrameWhereTheDelayOfUnscaledTimeHasPassed) {
    struct Case {
        float delay;
        float frameTime;
        int framesToAnswer;
        int expectedMs;
    };
    // The reported time is the delay and not the frame time that has passed. With a delay of 1.0
    // and frames of 0.3, three frames give 0.9, the fourth gives 1.2, and the ping answers there
    // with 1000. A delay of zero still takes one frame.
    const Case cases[] = {
        {2.5f, kFrameTime, 150, 2500}, {SimulatedNetwork::kDefaultPingDelay, kFrameTime, 3, 50},
        {0.7f, 0.1f, 7, 700},          {1.0f, 0.3f, 4, 1000}, // the first frame at or past the delay
        {0.0f, kFrameTime, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " frame " << c.frameTime);
        SimulatedNetwork::SetPingDelay(c.delay);
        Ping ping("10.1.2.3");
        EXPECT_FALSE(ping.isDone()); // never inside the call that started it
        EXPECT_EQ(ping.TimeMs(), -1);
        EXPECT_EQ(ping.Address(), "10.1.2.3");

        // Stops one frame short of the answer, which for the zero delay means running no frame at
        // all.
        Frames(c.framesToAnswer - 1, c.frameTime);
        EXPECT_FALSE(ping.isDone());
        EXPECT_EQ(ping.TimeMs(), -1);
        Frames(1, c.frameTime);
        EXPECT_TRUE(ping.isDone());
        EXPECT_EQ(ping.TimeMs(), c.expectedMs);
    }
}

TEST_F(SimulatedPingTest, CountsUnscaledTimeSoAPausedGameStillGetsItsAnswer) {
    // A scale of zero stops scaled time, so a ping that counted it would not be answered within
    // these 60 frames.
    Time::SetTimeScale(0);
    SimulatedNetwork::SetPingDelay(1.0f);
    Ping ping("example.host");
    Frames(59);
    EXPECT_FALSE(ping.isDone());
    Frames(1);
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.TimeMs(), 1000);
}

/// Reads whether the ping is done in the Update and the LateUpdate of each frame.
class PingWatcher : public Behaviour {
public:
    std::optional<Ping> ping;
    std::vector<std::pair<bool, bool>> seen; // per frame: in Update, in LateUpdate
    // Update opens the entry for the frame and LateUpdate completes it, which relies on Update
    // running first. Both read the optional, so the ping must be set before the first frame.
    void Update() override { seen.push_back({ping->isDone(), false}); }
    void LateUpdate() override { seen.back().second = ping->isDone(); }
};

TEST_F(SimulatedPingTest, AnAnswerTakesEffectAtTheCompletionPointOfItsFrame) {
    SimulatedNetwork::SetPingDelay(2 * kFrameTime);
    PingWatcher* watcher = GameObject::Create("Watcher")->AddComponent<PingWatcher>();
    watcher->ping.emplace("192.168.0.1");
    Frames(3);
    using Seen = std::vector<std::pair<bool, bool>>;
    // The delay is two frames. In the second frame Update still sees no answer and LateUpdate sees
    // it, so the completion point lies between them. The third frame sees it in both.
    EXPECT_EQ(watcher->seen, (Seen{{false, false}, {false, true}, {true, true}}));
}

TEST_F(SimulatedPingTest, PingsThatNeverAnswer) {
    struct Case {
        const char* what;
        std::function<void()> before; // before the ping starts
        std::function<void()> during; // after its first frame
    };
    const Case cases[] = {
        {"offline when started", [] { SimulatedNetwork::SetOnline(false); }, [] {}},
        {"every host silent", [] { SimulatedNetwork::SetPingNever(); }, [] {}},
        {"network lost on the way", [] {},
         [this] {
             // A single frame offline loses the ping for good; coming back online does not revive
             // it, though its half second has not passed yet.
             SimulatedNetwork::SetOnline(false);
             Frames(1);
             SimulatedNetwork::SetOnline(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        SimulatedNetwork::SetEnabled(true);
        // The delay is set before the case's own step, so that SetPingNever can override it.
        SimulatedNetwork::SetPingDelay(0.5f);
        c.before();
        Ping ping("10.0.0.1");
        Frames(1);
        c.during();
        // That is 20 seconds of frames, far beyond the delay. By then the service must also have
        // dropped the ping, so unanswered ones do not pile up.
        Frames(20 * 60);
        EXPECT_FALSE(ping.isDone());
        EXPECT_EQ(ping.TimeMs(), -1);
        EXPECT_EQ(engine->Service<PingService>().InFlight(), 0);
    }
}

TEST_F(SimulatedPingTest, ChangingTheDelayLeavesPingsInFlightAlone) {
    SimulatedNetwork::SetPingDelay(0.5f);
    Ping first("10.0.0.1");
    SimulatedNetwork::SetPingNever();
    Ping second("10.0.0.2");
    SimulatedNetwork::SetPingDelay(0.25f);
    Ping third("10.0.0.3");
    // Thirty frames are half a second, just enough for the first ping. Each ping keeps the setting
    // that held when it started: 500 ms, no answer, and 250 ms.
    Frames(30);
    EXPECT_EQ(first.TimeMs(), 500);
    EXPECT_FALSE(second.isDone());
    EXPECT_EQ(third.TimeMs(), 250);
}

TEST_F(SimulatedPingTest, AbandonedPingsNeverChange) {
    SimulatedNetwork::SetPingDelay(0.1f);
    Ping cancelled("10.0.0.1");
    auto destroyed = std::make_unique<Ping>("10.0.0.2");
    Ping moved("10.0.0.3");
    // The move hands the running ping over, so the taker gets the answer.
    Ping taker = std::move(moved);
    Ping overwritten("10.0.0.4");
    Frames(1);
    cancelled.Cancel();
    destroyed.reset();
    overwritten = Ping("10.0.0.5");
    Frames(10);

    EXPECT_FALSE(cancelled.isDone());
    EXPECT_EQ(cancelled.TimeMs(), -1);
    EXPECT_TRUE(taker.isDone());
    EXPECT_EQ(taker.Address(), "10.0.0.3");
    EXPECT_FALSE(moved.isDone()); // NOLINT(bugprone-use-after-move): a moved-from ping reads as empty
    EXPECT_EQ(moved.Address(), "");
    EXPECT_TRUE(overwritten.isDone());
    EXPECT_EQ(overwritten.Address(), "10.0.0.5");
    EXPECT_EQ(engine->Service<PingService>().InFlight(), 0);
}

TEST_F(SimulatedPingTest, APingCanOutliveItsEngineAndOneWithoutAnEngineIsNeverAnswered) {
    auto ping = std::make_unique<Ping>("10.0.0.1");
    Frames(1);
    // The engine goes first, so both reading and destroying the ping must work without the service
    // that started it.
    engine.reset();
    EXPECT_FALSE(ping->isDone());
    ping.reset();

    Ping orphan("10.0.0.2");
    EXPECT_TRUE(log.Contains("Ping of 10.0.0.2 started with no engine running", LogLevel::Warning));
    // An engine created later does not adopt a ping that was started without one.
    engine = std::make_unique<Engine>();
    Frames(60);
    EXPECT_FALSE(orphan.isDone());
}

// ---- the real network, on loopback only

/// True when this machine can bind a socket to ::1.
bool HasIpv6Loopback() {
    int fd = socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // The zeroed address leaves the port at 0, so the system picks a free one and bind fails only
    // for reasons other than a port in use.
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

class RealPingTest : public testing_support::EngineTest {
protected:
    /// Runs frames, giving the background probe time between them, until `ping` is done or 5 s of
    /// real time have gone.
    void FramesUntilDone(const Ping& ping) {
        // 500 rounds of 10 ms make up the 5 s. The sleep is needed because Frames alone does not
        // wait for real time to pass.
        for (int i = 0; i < 500 && !ping.isDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
    }
};

TEST_F(RealPingTest, LoopbackAnswersWhicheverProbeTheSystemAllows) {
    std::vector<std::string> addresses = {"127.0.0.1"};
    if (HasIpv6Loopback())
        addresses.push_back("::1");
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Ping ping(address);
        EXPECT_FALSE(ping.isDone());
        FramesUntilDone(ping);
        EXPECT_TRUE(ping.isDone());
        EXPECT_GE(ping.TimeMs(), 0);
        EXPECT_EQ(ping.Address(), address);
    }
    EXPECT_EQ(engine->Service<PingService>().InFlight(), 0);
}

TEST_F(RealPingTest, APingDestroyedWhileItsProbeRunsIsLeftAlone) {
    // Even rounds destroy the ping before any frame has run, odd rounds after one frame, so both
    // stages are covered.
    for (int i = 0; i < 8; ++i) {
        auto ping = std::make_unique<Ping>("127.0.0.1");
        if (i % 2)
            Frames(1);
        ping.reset();
    }
    // A last ping shows that the service still answers after the abandoned ones.
    Ping witness("127.0.0.1");
    FramesUntilDone(witness);
    EXPECT_TRUE(witness.isDone());
    engine.reset(); // the service goes while probes may still be finishing
    // Keeps the test running long enough for a late probe to finish after the service has gone, so
    // that any harm it does shows up here.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace
} // namespace engine
