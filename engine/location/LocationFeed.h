#pragma once
// A location source behind the filter: what the device's location service is built on. Update, once
// per frame on the main thread, polls the source and passes each fix through the filter; position() is
// the last good fix and stays when the source stops, fails or is lost. One per engine; no shared state.

#include "engine/location/LocationFilter.h"
#include "engine/location/LocationSource.h"

#include <memory>
#include <optional>

namespace engine {

/// The filtered position of one source.
class LocationFeed {
public:
    /// Takes `source` (not null), stopped or not.
    explicit LocationFeed(std::unique_ptr<LocationSource> source);

    void Start() { source_->Start(); }
    void Stop() { source_->Stop(); }
    /// Polls the source with the frame's time step and filters what it gives. Returns how many fixes
    /// were taken as good.
    int Update(double deltaTime);

    /// The source's status as of the last Update, Start or Stop.
    LocationSource::Status status() const { return source_->status(); }
    /// The last good fix; none before the first.
    const std::optional<LocationFix>& position() const { return filter_.last(); }
    LocationSource& source() { return *source_; }
    const LocationSource& source() const { return *source_; }

private:
    std::unique_ptr<LocationSource> source_;
    LocationFilter filter_;
    std::vector<LocationFix> fixes_;
};

} // namespace engine
