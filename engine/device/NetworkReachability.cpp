/*
 * Reduces the network state to one Kind, either from the simulated network's online flag or from
 * the interface list that getifaddrs gives. The choice over a list takes no system state, so it
 * gives the same result for the same list.
 */
#include "engine/device/NetworkReachability.h"

#include "engine/device/SimulatedNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

NetworkReachability::Kind NetworkReachability::Current() {
    if (SimulatedNetwork::IsEnabled())
        return SimulatedNetwork::IsOnline() ? Kind::ReachableViaLocalAreaNetwork : Kind::NotReachable;
    return FromInterfaces(SystemInterfaces());
}

NetworkReachability::Kind NetworkReachability::FromInterfaces(const std::vector<Interface>& interfaces) {
    for (const Interface& i : interfaces)
        if (i.up && !i.loopback && i.hasAddress)
            return Kind::ReachableViaLocalAreaNetwork;
    return Kind::NotReachable;
}

std::vector<NetworkReachability::Interface> NetworkReachability::SystemInterfaces() {
    std::vector<Interface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        Interface i;
        i.name = a->ifa_name ? a->ifa_name : "";
        i.up = (a->ifa_flags & IFF_UP) != 0;
        i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        // ifa_addr can be null, so it is tested before its family is read; entries of other
        // families stay listed, without an address.
        i.hasAddress =
            a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        out.push_back(std::move(i));
    }
    freeifaddrs(list);
    return out;
}

const char* NetworkReachability::Name(Kind kind) {
    switch (kind) {
    case Kind::NotReachable:
        return "NotReachable";
    case Kind::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case Kind::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    return "NotReachable";
}

} // namespace engine
