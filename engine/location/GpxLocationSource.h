#pragma once
// A GPX track played back in real time as the device's position (`--gps gpx:FILE`). Start reads the
// file: Running from its first point on, or Failed, with the reason logged as an error, when it
// cannot be used (see GpxTrack). At the last point the playback stops and that position stays. The
// fixes carry the track's time (Unix time when the first point has one).

#include "engine/location/LocationSource.h"
#include "engine/location/TrackPlayback.h"

#include <optional>
#include <string>

namespace engine {

/// Positions from a GPX file, played at real time.
class GpxLocationSource : public LocationSource {
public:
    explicit GpxLocationSource(std::string path);

    /// Reads the file (again, after a Stop) and plays it from the start.
    void Start() override;
    void Stop() override;
    void Poll(double deltaTime, std::vector<LocationFix>& fixes) override;
    std::string name() const override { return "gpx " + path_; }

    const std::string& path() const { return path_; }
    /// The playback while running; none before Start, after Stop or when the file failed.
    const TrackPlayback* playback() const { return playback_ ? &*playback_ : nullptr; }

private:
    std::string path_;
    std::optional<TrackPlayback> playback_;
    /// The first point, placed there, is reported by the first poll.
    bool reportedStart_ = false;
};

} // namespace engine
