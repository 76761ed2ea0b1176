#pragma once
// Where the device's position comes from: the simulator, a receiver through gpsd, or a GPX track.
// A source is polled once per frame on the main thread; it hands over the fixes that came since the
// last poll and its status changes only inside Poll (or Start and Stop), so the game sees a status and
// a position that hold for the whole frame. Sources hold no process-wide state: each engine owns its
// own.
//
// Status, as the device's location service reports it:
//   Stopped       not started, or stopped;
//   Initializing  started, not yet delivering (gpsd: the first connection is being made);
//   Running       delivering positions (gpsd: connected; fixes come when the receiver has one);
//   Failed        could not start (gpsd not reachable, a GPX file that cannot be read);
//   Lost          was running and went away (gpsd closed the connection); the last position stays.
// Code that knows only the device's first four states reads Lost as Failed. A gpsd source keeps
// trying to connect while Failed or Lost and is Running again when gpsd answers.

#include "engine/location/LocationFix.h"

#include <string>
#include <vector>

namespace engine {

/// A source of device positions.
class LocationSource {
public:
    enum class Status { Stopped, Initializing, Running, Failed, Lost };

    virtual ~LocationSource() = default;

    /// Starts delivering positions; does nothing while started. Main thread.
    virtual void Start() = 0;
    /// Stops: the status is Stopped and fixes not yet polled are dropped. Main thread.
    virtual void Stop() = 0;
    /// Once per frame, on the main thread: advances the source's own clock by `deltaTime` seconds (a
    /// source fed from outside ignores it) and appends the fixes that came since the last poll to
    /// `fixes`, oldest first. They are not filtered (see LocationFilter).
    virtual void Poll(double deltaTime, std::vector<LocationFix>& fixes) = 0;
    /// The status as of the last Start, Stop or Poll.
    Status status() const { return status_; }
    /// Names the source in log lines: "simulated", "gpsd localhost:2947", "gpx walk.gpx".
    virtual std::string name() const = 0;

    /// "Stopped", "Initializing", "Running", "Failed" or "Lost".
    static const char* StatusName(Status status);

protected:
    Status status_ = Status::Stopped;
};

} // namespace engine
