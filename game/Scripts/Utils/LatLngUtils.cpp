#include "game/Scripts/Utils/LatLngUtils.h"

#include <algorithm>
#include <cmath>

double LatLngUtils::GetLatitudeLongitudeDistance(double latitude, double longitude, double otherLatitude,
                                                 double otherLongitude) {
    constexpr double kDegToRad = 0.017453292519943295;
    const double lat1 = latitude * kDegToRad;
    const double lng1 = longitude * kDegToRad;
    const double lat2 = otherLatitude * kDegToRad;
    const double lng2 = otherLongitude * kDegToRad;
    const double sinLat = std::sin((lat2 - lat1) / 2);
    const double sinLng = std::sin((lng2 - lng1) / 2);
    double a = sinLat * sinLat + std::cos(lat1) * std::cos(lat2) * sinLng * sinLng;
    // Rounding can push a just past 1 for nearly antipodal points, and sqrt(1 - a) would then be NaN.
    a = std::clamp(a, 0.0, 1.0);
    const double c = 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
    return c * kEarthRadius;
}
