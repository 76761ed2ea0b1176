#pragma once
// Plays a GPX track back: a clock that runs `speedFactor` times as fast as the frames, and the
// position on the track at that clock, moving along each leg's great circle between its points. The
// fixes are stamped with the track's own time (its first point's time, when it has one, plus the
// clock), so the filter's speed test sees the track's real speeds at any speed factor.

#include "engine/location/GpxTrack.h"
#include "engine/location/LocationFix.h"

namespace engine {

/// The playback of one track.
class TrackPlayback {
public:
    /// Starts at the first point; `speedFactor` above 0 (1 is real time).
    TrackPlayback(GpxTrack track, double speedFactor);

    /// The position now: the first point (placed there) before the first Advance.
    LocationFix Current() const;
    /// Advances the clock by `deltaTime` seconds times the speed factor; stops at the last point.
    void Advance(double deltaTime);
    /// True once the last point is reached.
    bool finished() const { return elapsed_ >= track_.duration(); }
    /// Seconds of the track played so far.
    double elapsed() const { return elapsed_; }
    double speedFactor() const { return speedFactor_; }
    const GpxTrack& track() const { return track_; }

private:
    GpxTrack track_;
    double speedFactor_;
    double elapsed_ = 0;
    /// The leg the clock is in: from point leg_ to point leg_ + 1.
    size_t leg_ = 0;
};

} // namespace engine
