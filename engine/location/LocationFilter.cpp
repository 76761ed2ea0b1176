/*
 * Decides for each fix whether it becomes the last good position. Accept tests for NaN, then the
 * range, then the speed from last_; a fix that is too fast joins jumps_, where fixes that agree
 * build up until the filter follows them. Fixes dropped by the first two tests leave jumps_ as it
 * is.
 */
#include "engine/location/LocationFilter.h"

#include "engine/core/Log.h"
#include "engine/location/GreatCircle.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string Position(const LocationFix& fix) {
    char text[64];
    // Coordinates that failed the range test can be very long in this format; snprintf cuts them
    // to the buffer.
    std::snprintf(text, sizeof text, "(%.6f, %.6f)", fix.latitude, fix.longitude);
    return text;
}

} // namespace

LocationFilter::LocationFilter(std::string sourceName) : sourceName_(std::move(sourceName)) {}

bool LocationFilter::InRange(const LocationFix& fix) {
    return std::isfinite(fix.latitude) && std::isfinite(fix.longitude) && fix.latitude >= -90.0 &&
           fix.latitude <= 90.0 && fix.longitude >= -180.0 && fix.longitude <= 180.0;
}

// Two seconds between the fixes allow up to 200 m.
bool LocationFilter::Reachable(const LocationFix& from, const LocationFix& to) {
    const double distance = GreatCircle::Distance(from, to);
    const double seconds = to.time - from.time;
    // Written as a product so that no time difference (0, negative, NaN) divides: it only lets a fix
    // at the same place through.
    return distance == 0.0 || (seconds > 0 && distance <= kMaxSpeed * seconds);
}

bool LocationFilter::Accept(const LocationFix& fix) {
    // Infinity passes this test and is caught by the range test.
    if (std::isnan(fix.latitude) || std::isnan(fix.longitude)) {
        Drop("a position that is not a number " + Position(fix));
        return false;
    }
    if (!InRange(fix)) {
        Drop("a position out of range " + Position(fix));
        return false;
    }
    if (last_ && !fix.placed && !Reachable(*last_, fix)) {
        // A fix that does not fit the latest jump starts a new run with itself as the first.
        if (!jumps_.empty() && !Reachable(jumps_.back(), fix))
            jumps_.clear();
        jumps_.push_back(fix);
        // The first two agreeing jumps are dropped; the third makes the size 3 and is accepted.
        if (static_cast<int>(jumps_.size()) >= kAgreeingJumps) {
            jumps_.clear();
            last_ = fix;
            Log::Message("Location (" + sourceName_ + "): following the position " + Position(fix) +
                         " after " + std::to_string(kAgreeingJumps) + " fixes agreed on it");
            return true;
        }
        const double distance = GreatCircle::Distance(*last_, fix);
        const double seconds = fix.time - last_->time;
        char why[160];
        // Without a positive time difference there is no speed to compute, so it is printed as
        // infinite.
        std::snprintf(why, sizeof why, "a jump of %.0f m in %.2f s (%.0f m/s, faster than %.0f m/s)",
                      distance, seconds, seconds > 0 ? distance / seconds : INFINITY, kMaxSpeed);
        Drop(why + (" to " + Position(fix)));
        return false;
    }
    // A good or placed fix ends the run, so jumps from before it no longer count.
    jumps_.clear();
    last_ = fix;
    return true;
}

void LocationFilter::Drop(const std::string& what) {
    std::string line = "Location (" + sourceName_ + "): dropped " + what;
    line += last_ ? "; keeping " + Position(*last_) : "; no position yet";
    Log::Warning(line);
}

void LocationFilter::Reset() {
    last_.reset();
    jumps_.clear();
}

} // namespace engine
