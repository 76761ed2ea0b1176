#pragma once
// The device's location service, as a phone's operating system offers it: one per engine
// (Engine::Current().Service<LocationService>()), built on a LocationFeed (a source behind the filter
// that drops bad fixes). The app chooses the source from `--gps`; until then it is the simulator,
// placed at the trail's start (kStartLatitude, kStartLongitude).
//
// Frame order: the service is brought up to date once per frame, in the engine's Input phase (a hook
// it adds to the engine current when it is made), before any Update. A position set between two
// frames (the simulator panel, a script) is therefore reported from the next frame on, and a status
// and a position hold for a whole frame. Main thread only.
//
// Status: the source's, with Lost read as Failed (a phone's service knows only four states). A source
// that fails or goes away keeps the last good fix as lastFix().

#include "engine/location/LocationFeed.h"
#include "engine/location/LocationFix.h"
#include "engine/location/SimulatedLocationSource.h"

#include <memory>
#include <optional>

namespace engine {

class Engine;

class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    /// Where the simulator stands until something moves it: the trail's start, degrees.
    static constexpr double kStartLatitude = 49.9985;
    static constexpr double kStartLongitude = 10.0000;

    /// A stopped service on the simulator at the trail's start, updated every frame by the current
    /// engine (when there is one).
    LocationService();
    ~LocationService();
    LocationService(const LocationService&) = delete;
    LocationService& operator=(const LocationService&) = delete;

    /// Replaces the source (not null); the old one is stopped and its last fix forgotten. The new one
    /// starts at once when the service was started.
    void SetSource(std::unique_ptr<LocationSource> source);
    /// Starts delivering positions; does nothing while started.
    void Start();
    /// Stops; the last fix stays.
    void Stop();
    /// Polls the source once (the engine's Input hook calls it; tests with no engine may call it).
    void Update(double deltaTime);

    Status status() const;
    /// Always true: the user has location services on (permissions are asked for elsewhere).
    bool isEnabledByUser() const { return true; }
    /// The last good fix, in degrees; none before the first.
    std::optional<LocationFix> lastFix() const { return feed_->position(); }
    /// The simulator's source, or null when another source is used.
    SimulatedLocationSource* simulated() { return simulated_; }
    /// The source itself (for its name and its own status in the simulator panel).
    const LocationSource& Source() const { return feed_->source(); }
    /// True between Start and Stop.
    bool IsStarted() const { return started_; }

private:
    std::unique_ptr<LocationFeed> feed_;
    SimulatedLocationSource* simulated_ = nullptr;
    bool started_ = false;
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

} // namespace engine
