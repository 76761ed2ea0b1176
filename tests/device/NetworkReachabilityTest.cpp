/*
 * Checks two things: how a list of interface entries becomes a reachability kind, and where the
 * current kind comes from. The first test feeds hand-made lists to FromInterfaces, so it does not
 * depend on the machine it runs on. The second compares Current with the real system list, then
 * enables the simulation and sees it take over. The last pins the texts that Name gives.
 */
#include "engine/device/NetworkReachability.h"

#include "engine/core/Engine.h"
#include "engine/device/SimulatedNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

using Kind = NetworkReachability::Kind;
using Interface = NetworkReachability::Interface;

// One good entry is enough, whatever else the list holds. An entry counts only if it is up, has an
// address and is not loopback, so {lo, wiredNoAddress} stays unreachable and adding wired to it
// changes the result.
TEST(NetworkReachabilityTest, ANonLoopbackInterfaceThatIsUpWithAnAddressIsALocalAreaNetwork) {
    const Interface lo{"lo", true, true, true};
    const Interface wired{"eth0", true, false, true};
    const Interface wiredDown{"eth0", false, false, true};
    const Interface wiredNoAddress{"eth0", true, false, false}; // the link-layer entry
    struct Case {
        std::vector<Interface> interfaces;
        Kind expected;
    };
    const Case cases[] = {
        {{}, Kind::NotReachable},
        {{lo}, Kind::NotReachable},
        {{lo, wiredDown}, Kind::NotReachable},
        {{lo, wiredNoAddress}, Kind::NotReachable},
        {{lo, wiredNoAddress, wired}, Kind::ReachableViaLocalAreaNetwork},
        {{wired}, Kind::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NetworkReachability::FromInterfaces(c.interfaces), c.expected)
            << NetworkReachability::Name(c.expected) << " from " << c.interfaces.size() << " entries";
}

TEST(NetworkReachabilityTest, TheSimulatedNetworkDecidesWhileEnabledAndTheSystemOtherwise) {
    Engine engine;
    // The system list is read once and used for both checks. The test needs a machine that lists a
    // loopback interface.
    const auto system = NetworkReachability::SystemInterfaces();
    EXPECT_TRUE(std::any_of(system.begin(), system.end(), [](const Interface& i) { return i.loopback; }));
    EXPECT_EQ(NetworkReachability::Current(), NetworkReachability::FromInterfaces(system));

    // An enabled simulation starts online, so no SetOnline(true) is needed before the first check.
    SimulatedNetwork::SetEnabled(true);
    EXPECT_EQ(NetworkReachability::Current(), Kind::ReachableViaLocalAreaNetwork);
    SimulatedNetwork::SetOnline(false);
    EXPECT_EQ(NetworkReachability::Current(), Kind::NotReachable);
    SimulatedNetwork::SetOnline(true);
    EXPECT_EQ(NetworkReachability::Current(), Kind::ReachableViaLocalAreaNetwork);
}

TEST(NetworkReachabilityTest, KindsHaveTheirNames) {
    EXPECT_STREQ(NetworkReachability::Name(Kind::NotReachable), "NotReachable");
    EXPECT_STREQ(NetworkReachability::Name(Kind::ReachableViaCarrierDataNetwork),
                 "ReachableViaCarrierDataNetwork");
    EXPECT_STREQ(NetworkReachability::Name(Kind::ReachableViaLocalAreaNetwork),
                 "ReachableViaLocalAreaNetwork");
}

} // namespace
} // namespace engine
