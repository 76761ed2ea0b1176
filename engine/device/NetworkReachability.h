#pragma once
// Whether the device has a network to reach anything through, as the application asks it before a
// download. A desktop has no carrier data network: with the real system, any interface other than
// loopback that is up and has an address counts as a local area network; with the simulated network,
// online means a local area network and offline means none. This only says a route may exist; a ping
// or a request tells whether a host answers.

#include <string>
#include <vector>

namespace engine {

/// The kind of network the device can reach hosts through.
class NetworkReachability {
public:
    enum class Kind { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

    /// One network interface as the system lists it, once per address.
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        /// True when this entry carries an IPv4 or IPv6 address.
        bool hasAddress = false;
    };

    /// The reachability now: the current engine's simulated network when it is enabled, else the
    /// system's interfaces. Main thread; asks the system each time (a cheap call).
    static Kind Current();
    /// The reachability a list of interfaces gives.
    static Kind FromInterfaces(const std::vector<Interface>& interfaces);
    /// The system's interfaces; empty when they cannot be listed.
    static std::vector<Interface> SystemInterfaces();
    /// "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    static const char* Name(Kind kind);
};

} // namespace engine
