#pragma once
// One position of the device as a location source reports it.

#include <optional>

namespace engine {

/// A position fix: where the device was, when, and how sure the source is.
struct LocationFix {
    /// Degrees north, -90..90 when valid; a source may report anything, the filter checks it.
    double latitude = 0;
    /// Degrees east, -180..180 when valid.
    double longitude = 0;
    /// Seconds on the clock of the source that made the fix: Unix time for a receiver and for a track
    /// with times, the source's own clock otherwise. Only differences between fixes of one source mean
    /// anything; they are what the filter's speed test divides by.
    double time = 0;
    /// Horizontal error estimate in metres, when the source gives one.
    std::optional<double> accuracy;
    /// Put there by hand (a click on the map, a script, the start of a track) rather than travelled
    /// to: the filter's speed test does not apply to it.
    bool placed = false;
};

} // namespace engine
