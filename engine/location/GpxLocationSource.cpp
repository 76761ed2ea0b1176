/*
 * Start loads the track and creates the playback before it sets Running, and Stop destroys it,
 * which is why Poll tests the status before it dereferences the playback. Each Poll moves the
 * playback by the frame's time step and adds at most one fix.
 */
#include "engine/location/GpxLocationSource.h"

#include "engine/core/Log.h"

namespace engine {

GpxLocationSource::GpxLocationSource(std::string path) : path_(std::move(path)) {}

void GpxLocationSource::Start() {
    if (status_ == Status::Running || status_ == Status::Initializing)
        return;
    std::string error;
    std::optional<GpxTrack> track = GpxTrack::Load(path_, error);
    if (!track) {
        status_ = Status::Failed;
        Log::Error("Location (" + name() + "): " + error);
        return;
    }
    playback_.emplace(std::move(*track), 1.0);
    reportedStart_ = false;
    status_ = Status::Running;
}

void GpxLocationSource::Stop() {
    playback_.reset();
    status_ = Status::Stopped;
}

void GpxLocationSource::Poll(double deltaTime, std::vector<LocationFix>& fixes) {
    if (status_ != Status::Running)
        return;
    if (!reportedStart_) {
        // The first poll reports the start itself; the walk begins with the next one.
        reportedStart_ = true;
        fixes.push_back(playback_->Current());
        return;
    }
    // The poll that reached the last point has already reported it, so later polls add nothing.
    if (playback_->finished())
        return;
    playback_->Advance(deltaTime);
    fixes.push_back(playback_->Current());
}

} // namespace engine
