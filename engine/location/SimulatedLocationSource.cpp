/*
 * Moves a simulated device and hands over at most one fix per poll. Commands and motion alike go
 * through Report, which updates the position and overwrites the single pending fix; Poll advances
 * the clock, applies the current mode's step and then delivers that fix. An accepted command calls
 * Halt first, so a new motion replaces the old one, while a refused command leaves the old one
 * running.
 */
#include "engine/location/SimulatedLocationSource.h"

#include "engine/location/GreatCircle.h"
#include "engine/location/LocationFilter.h"

#include <cmath>

namespace engine {

void SimulatedLocationSource::Start() {
    status_ = Status::Running;
}

void SimulatedLocationSource::Stop() {
    status_ = Status::Stopped;
}

void SimulatedLocationSource::Report(double latitude, double longitude, bool placed) {
    LocationFix fix;
    fix.latitude = latitude;
    fix.longitude = longitude;
    fix.time = clock_;
    // A placement still waiting to be reported stays one when a move follows it before the poll, so
    // the filter does not take the jump to it for travel.
    fix.placed = placed || (pending_ && pending_->placed);
    position_ = fix;
    pending_ = fix;
}

void SimulatedLocationSource::SetPosition(double latitude, double longitude) {
    Halt();
    Report(latitude, longitude, true);
}

bool SimulatedLocationSource::WalkTo(double latitude, double longitude, double speed) {
    // Written as !(speed > 0) so that NaN is refused too; speed <= 0 would let it through.
    if (!position_ || !LocationFilter::InRange(*position_) || !(speed > 0) || !std::isfinite(speed))
        return false;
    Halt();
    mode_ = Mode::Walk;
    targetLatitude_ = latitude;
    targetLongitude_ = longitude;
    speed_ = speed;
    return true;
}

bool SimulatedLocationSource::SetVelocity(double north, double east) {
    if (!position_ || !LocationFilter::InRange(*position_) || !std::isfinite(north) || !std::isfinite(east))
        return false;
    Halt();
    north_ = north;
    east_ = east;
    mode_ = north == 0 && east == 0 ? Mode::Still : Mode::Velocity;
    return true;
}

bool SimulatedLocationSource::PlayTrack(GpxTrack track, double speedFactor) {
    if (!(speedFactor > 0) || !std::isfinite(speedFactor) || track.points().empty())
        return false;
    Halt();
    playback_.emplace(std::move(track), speedFactor);
    mode_ = Mode::Track;
    const LocationFix start = playback_->Current();
    Report(start.latitude, start.longitude, true);
    return true;
}

void SimulatedLocationSource::Halt() {
    mode_ = Mode::Still;
    playback_.reset();
}

void SimulatedLocationSource::Poll(double deltaTime, std::vector<LocationFix>& fixes) {
    // Returning before the pending fix is looked at keeps a position set while stopped for the
    // first poll after Start.
    if (status_ != Status::Running)
        return;
    // At speed factor 4 a step of 0.5 s adds 2 s, matching the stretch of track covered in that
    // step.
    clock_ += deltaTime * (mode_ == Mode::Track ? playback_->speedFactor() : 1.0);
    switch (mode_) {
    case Mode::Still:
        break;
    case Mode::Walk: {
        // position_ holds a value here: WalkTo and SetVelocity refuse to start without one, and
        // nothing clears it.
        double latitude = position_->latitude, longitude = position_->longitude;
        bool arrived = false;
        // The step is in metres: 1.4 m/s over 0.5 s is 0.7 m.
        GreatCircle::MoveTowards(latitude, longitude, targetLatitude_, targetLongitude_, speed_ * deltaTime,
                                 arrived);
        Report(latitude, longitude, false);
        if (arrived)
            mode_ = Mode::Still;
        break;
    }
    case Mode::Velocity: {
        double latitude = position_->latitude, longitude = position_->longitude;
        GreatCircle::Offset(latitude, longitude, north_ * deltaTime, east_ * deltaTime);
        Report(latitude, longitude, false);
        break;
    }
    case Mode::Track:
        // The mode stays Track after the end, but no further fixes are queued once the last point
        // has been reported.
        if (!playback_->finished()) {
            playback_->Advance(deltaTime);
            const LocationFix at = playback_->Current();
            Report(at.latitude, at.longitude, false);
        }
        break;
    }
    if (pending_) {
        fixes.push_back(*pending_);
        pending_.reset();
    }
}

} // namespace engine
