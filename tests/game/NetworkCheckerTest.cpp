/*
 * Runs the connectivity probe against a simulated network with a chosen ping delay or no
 * connection, and checks both the callback's answer and the lines it logs.
 */
#include "game/Scripts/Utils/NetworkChecker.h"
#include "engine/core/TextFormat.h"
#include "engine/device/SimulatedNetwork.h"
#include "tests/game/GameTest.h"

#include <optional>

using namespace engine;

namespace {

class Connectivity : public testing_support::GameTest {
protected:
    Connectivity() { SimulatedNetwork::SetEnabled(true); }

    /// Runs one probe to its end and gives its result, or nothing when it never called back.
    std::optional<bool> Probe() {
        std::optional<bool> result;
        NetworkChecker::IsConnectedToInternet([&](bool connected) { result = connected; });
        // Ten seconds of frames at most, well past the three-second limit. A probe that never
        // calls back leaves the result empty, which equals neither true nor false and so fails the
        // check.
        for (int i = 0; i < 600 && !result; ++i)
            Frames(1);
        return result;
    }
};

TEST_F(Connectivity, APingAnsweredWithinThreeSecondsCountsAsConnected) {
    struct Case {
        float delay;
        bool connected;
    };
    for (Case c : {Case{0.05f, true}, Case{2.5f, true}, Case{3.5f, false}}) {
        SimulatedNetwork::SetPingDelay(c.delay);
        EXPECT_EQ(Probe(), c.connected) << c.delay;
    }
}

TEST_F(Connectivity, NoAnswerIsLoggedAsMinusOneAndFalse) {
    SimulatedNetwork::SetOnline(false);
    EXPECT_EQ(Probe(), false);
    auto lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    // The time is logged just before the verdict, so they are the last two lines.
    EXPECT_EQ(lines[lines.size() - 2], "-1");
    EXPECT_EQ(lines.back(), "False");
}

TEST_F(Connectivity, AnAnswerLogsItsRoundTripInWholeMilliseconds) {
    SimulatedNetwork::SetPingDelay(0.5f);
    EXPECT_EQ(Probe(), true);
    EXPECT_TRUE(log.Contains("True"));
    bool roundTrip = false;
    for (const std::string& line : log.Lines()) {
        int ms = 0;
        // Half a second is 500 ms; the 20 ms either way leave room for one frame of about 17 ms.
        roundTrip = roundTrip || (TextFormat::ParseInt(line, ms) && ms >= 480 && ms <= 520);
    }
    EXPECT_TRUE(roundTrip);
}

} // namespace
