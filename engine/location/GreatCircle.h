#pragma once
// Distances and movement on the earth, as a sphere of radius 6,376,500 m: the radius the game's own
// distance tests use, so that a walk of 14 m here reads as 14 m to them.

#include "engine/location/LocationFix.h"

namespace engine {

/// Great-circle geometry in degrees and metres.
class GreatCircle {
public:
    static constexpr double kEarthRadius = 6376500.0;

    /// Haversine distance in metres between two positions (degrees, latitude first).
    static double Distance(double latitude, double longitude, double otherLatitude, double otherLongitude);
    /// The distance between the positions of two fixes.
    static double Distance(const LocationFix& a, const LocationFix& b);

    /// The point `metres` along the great circle from the first position towards the second, never
    /// past it. Sets `arrived` when the second position is reached (within 1 mm). Longitude result is
    /// in -180..180.
    static void MoveTowards(double& latitude, double& longitude, double targetLatitude,
                            double targetLongitude, double metres, bool& arrived);

    /// The point at `fraction` (0..1) of the great circle from the first position to the second.
    static void Interpolate(double latitude, double longitude, double otherLatitude, double otherLongitude,
                            double fraction, double& outLatitude, double& outLongitude);

    /// The position `north` and `east` metres away (a local flat step, for short distances).
    static void Offset(double& latitude, double& longitude, double north, double east);
};

} // namespace engine
