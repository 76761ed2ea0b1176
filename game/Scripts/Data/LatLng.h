#pragma once
// A position on the earth as latitude and longitude in degrees. Game code and data assets give
// latitude first (the map component takes and returns longitude first). (0, 0) means no position.

#include <string>

class LatLng {
public:
    /// No position: (0, 0).
    LatLng() = default;
    /// Throws std::out_of_range when the latitude is outside -90..90 or the longitude outside
    /// -180..180 (NaN included).
    LatLng(double latitude, double longitude);

    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }

    /// "(latitude, longitude)" in shortest round-trip text, for logs.
    std::string ToString() const;

    friend bool operator==(const LatLng&, const LatLng&) = default;

private:
    double latitude_ = 0;
    double longitude_ = 0;
};
