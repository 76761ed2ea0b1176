/*
 * Computes the two cosine-scaled parts of the flat projection: the constructor fixes the longitude
 * scale once, at the centre's latitude, while Distance takes a fresh one at the mean latitude of
 * its two points. At latitude 60 the cosine is 0.5, so a degree of longitude is about 55,645 m.
 */
#include "engine/map/MapProjection.h"

#include <cmath>
#include <numbers>

namespace engine {

MapProjection::MapProjection(double centreLat, double centreLng)
    : centreLat_(centreLat), centreLng_(centreLng),
      metresPerDegreeLng_(kMetresPerDegreeLat * std::cos(centreLat * std::numbers::pi / 180.0)) {}

double MapProjection::Distance(double lat1, double lng1, double lat2, double lng2) {
    const double meanLat = (lat1 + lat2) * 0.5 * std::numbers::pi / 180.0;
    const double north = (lat2 - lat1) * kMetresPerDegreeLat;
    const double east = (lng2 - lng1) * kMetresPerDegreeLat * std::cos(meanLat);
    return std::sqrt(north * north + east * east);
}

} // namespace engine
