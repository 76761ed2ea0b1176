#pragma once
// Keeps bad positions away from the game. A fix is dropped, with a warning in the log, when its
// latitude or longitude is not a number, when it lies outside -90..90 / -180..180, or when reaching it
// from the last good fix would take more than 100 m/s (distance over the difference of their times; a
// fix at the same time and place as the last good one passes). The last good fix stays the position.
// A fix placed by hand (LocationFix::placed) skips the speed test.
//
// So that one wrong fix cannot hold the position for ever, a jump that the source then confirms is
// followed: when 3 dropped jumps in a row agree with each other (each within 100 m/s of the one before),
// the last of them is taken as good, with a message in the log.
//
// Main thread only (it logs).

#include "engine/location/LocationFix.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The validity and speed filter in front of a location source.
class LocationFilter {
public:
    /// The fastest a device is believed to move, in metres per second.
    static constexpr double kMaxSpeed = 100.0;
    /// Dropped jumps that agree with each other before the filter follows them.
    static constexpr int kAgreeingJumps = 3;

    /// `sourceName` names the source in the log lines ("gpsd localhost:2947").
    explicit LocationFilter(std::string sourceName = "device");

    /// True when `fix` is good: it becomes last(). False, with a warning logged, when it is dropped.
    bool Accept(const LocationFix& fix);
    /// The last good fix; none before the first.
    const std::optional<LocationFix>& last() const { return last_; }
    /// Forgets the last good fix, as for a new source.
    void Reset();

    /// True for finite coordinates within -90..90 and -180..180.
    static bool InRange(const LocationFix& fix);

private:
    /// True when `to` can be reached from `from` at kMaxSpeed or slower.
    static bool Reachable(const LocationFix& from, const LocationFix& to);
    /// Logs the warning for a dropped fix; `what` says what was dropped.
    void Drop(const std::string& what);

    std::string sourceName_;
    std::optional<LocationFix> last_;
    std::vector<LocationFix> jumps_;
};

} // namespace engine
