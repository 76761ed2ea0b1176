#pragma once
// The game's one great-circle distance: every in-range decision (the nearest experience, the player's
// distance on the map) rests on it.

class LatLngUtils {
public:
    /// The earth radius used throughout the game, in metres.
    static constexpr double kEarthRadius = 6376500.0;

    /// Distance in metres between two positions given in degrees, latitude before longitude for each,
    /// by the haversine formula on a sphere of kEarthRadius, in 64-bit arithmetic. The arguments are
    /// not range-checked: positions come through LatLng, which refuses out-of-range values.
    static double GetLatitudeLongitudeDistance(double latitude, double longitude, double otherLatitude,
                                               double otherLongitude);
};
