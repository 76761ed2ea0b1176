/*
 * Turns elapsed track time into a position: Advance moves the clock, capped at the track's
 * duration, and steps the leg index forward to match; Current interpolates on that leg. The track
 * needs at least one point.
 */
#include "engine/location/TrackPlayback.h"

#include "engine/location/GreatCircle.h"

#include <algorithm>

namespace engine {

TrackPlayback::TrackPlayback(GpxTrack track, double speedFactor)
    : track_(std::move(track)), speedFactor_(speedFactor) {}

void TrackPlayback::Advance(double deltaTime) {
    const auto& points = track_.points();
    elapsed_ = std::min(elapsed_ + deltaTime * speedFactor_, track_.duration());
    // Stops at the last leg. With offsets 0, 10, 10, 20 and the clock at 10, leg_ becomes 2, past
    // the leg of no duration.
    while (leg_ + 2 < points.size() && points[leg_ + 1].offset <= elapsed_)
        ++leg_;
}

LocationFix TrackPlayback::Current() const {
    const auto& points = track_.points();
    LocationFix fix;
    fix.time = track_.startTime().value_or(0) + elapsed_;
    fix.placed = elapsed_ == 0;
    const GpxTrack::Point& from = points[leg_];
    if (leg_ + 1 >= points.size()) {
        fix.latitude = from.latitude;
        fix.longitude = from.longitude;
        return fix;
    }
    const GpxTrack::Point& to = points[leg_ + 1];
    const double length = to.offset - from.offset;
    // A leg of no duration counts as done, which avoids dividing by zero.
    const double fraction = length > 0 ? std::clamp((elapsed_ - from.offset) / length, 0.0, 1.0) : 1.0;
    GreatCircle::Interpolate(from.latitude, from.longitude, to.latitude, to.longitude, fraction, fix.latitude,
                             fix.longitude);
    return fix;
}

} // namespace engine
