#pragma once
// The simulator's position, the default source: code sets it (the simulator panel, the script) and it
// moves in one of three ways, each replacing the one before:
//   - SetPosition: there at once (a click on the minimap, a script's location command);
//   - WalkTo: towards a target along the great circle at a speed in m/s, until it is reached;
//     SetVelocity: along a heading while the velocity is not zero (the arrow keys, kWalkingSpeed);
//   - PlayTrack: along a GPX track at a chosen speed factor.
// A change made between two polls is reported by the next one: SetPosition gives one fix there (placed
// by hand, so the filter's speed test does not apply), a walk or a track one fix per poll while it
// moves. The source's clock, which stamps the fixes, is the sum of the polls' time steps (times the
// speed factor during a track, so the filter sees the track's own speeds), and a run on fixed frame
// times repeats exactly. Running from Start until Stop; while stopped the position can be set (it is
// reported after the next Start) but nothing moves.

#include "engine/location/LocationSource.h"
#include "engine/location/TrackPlayback.h"

#include <optional>

namespace engine {

/// A position set and moved by code.
class SimulatedLocationSource : public LocationSource {
public:
    /// A person walking, in metres per second.
    static constexpr double kWalkingSpeed = 1.4;

    void Start() override;
    void Stop() override;
    void Poll(double deltaTime, std::vector<LocationFix>& fixes) override;
    std::string name() const override { return "simulated"; }

    /// Puts the device at (latitude, longitude) in degrees, ending any walk or track. Values that are
    /// not a position are reported all the same: the filter drops them.
    void SetPosition(double latitude, double longitude);
    /// Walks from the current position to (latitude, longitude) at `speed` m/s. False, changing
    /// nothing, when there is no valid position yet or the speed is not above 0.
    bool WalkTo(double latitude, double longitude, double speed);
    /// Walks `north` and `east` m/s (negative: south, west) from the current position on every poll,
    /// until the velocity is set to zero or another move replaces it. False when there is no valid
    /// position.
    bool SetVelocity(double north, double east);
    /// Plays `track` from its first point at `speedFactor` (above 0) times real time.
    bool PlayTrack(GpxTrack track, double speedFactor);
    /// Ends a walk or a track where it is now.
    void Halt();

    /// The position as last set or moved to (also while stopped); none before the first.
    const std::optional<LocationFix>& position() const { return position_; }
    /// True while a walk or a velocity moves the position.
    bool walking() const { return mode_ == Mode::Walk || mode_ == Mode::Velocity; }
    /// True while a track plays (also once it has reached its end, until another move).
    bool playing() const { return mode_ == Mode::Track; }
    /// The track playing, or none.
    const TrackPlayback* playback() const { return playback_ ? &*playback_ : nullptr; }

private:
    enum class Mode { Still, Walk, Velocity, Track };

    /// Sets the position and, when running, queues it as the next poll's fix.
    void Report(double latitude, double longitude, bool placed);

    Mode mode_ = Mode::Still;
    std::optional<LocationFix> position_;
    /// A fix queued by a change made between polls.
    std::optional<LocationFix> pending_;
    double clock_ = 0;
    double targetLatitude_ = 0, targetLongitude_ = 0, speed_ = 0;
    double north_ = 0, east_ = 0;
    std::optional<TrackPlayback> playback_;
};

} // namespace engine
