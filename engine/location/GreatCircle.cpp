/*
 * Measures distances with the haversine formula and finds points along a great circle by blending
 * unit vectors. MoveTowards turns metres into a fraction of what Distance says remains and leaves
 * the rest to Interpolate; Offset works apart from them with a flat step. Angles are degrees in
 * the parameters and radians inside, and nothing is kept between calls.
 */
#include "engine/location/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

struct UnitVector {
    double x, y, z;
};

UnitVector ToVector(double latitude, double longitude) {
    const double phi = latitude * kRadians;
    const double lambda = longitude * kRadians;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// Values within -180..180, both ends included, stay as they are; 190 becomes -170.
double WrapLongitude(double longitude) {
    if (longitude > 180.0 || longitude < -180.0)
        longitude = std::remainder(longitude, 360.0);
    return longitude;
}

} // namespace

double GreatCircle::Distance(double latitude, double longitude, double otherLatitude, double otherLongitude) {
    const double phi1 = latitude * kRadians;
    const double phi2 = otherLatitude * kRadians;
    const double sinDPhi = std::sin((phi2 - phi1) / 2);
    const double sinDLambda = std::sin((otherLongitude - longitude) * kRadians / 2);
    const double a = sinDPhi * sinDPhi + std::cos(phi1) * std::cos(phi2) * sinDLambda * sinDLambda;
    // `a` is the squared sine of half the angle between the positions. One degree of latitude
    // comes to about 111,291 m on this sphere.
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadius;
}

double GreatCircle::Distance(const LocationFix& a, const LocationFix& b) {
    return Distance(a.latitude, a.longitude, b.latitude, b.longitude);
}

void GreatCircle::Interpolate(double latitude, double longitude, double otherLatitude, double otherLongitude,
                              double fraction, double& outLatitude, double& outLongitude) {
    // The ends exactly, not through the round trip to vectors.
    if (fraction <= 0 || fraction >= 1) {
        outLatitude = fraction <= 0 ? latitude : otherLatitude;
        outLongitude = WrapLongitude(fraction <= 0 ? longitude : otherLongitude);
        return;
    }
    const UnitVector a = ToVector(latitude, longitude);
    const UnitVector b = ToVector(otherLatitude, otherLongitude);
    const UnitVector cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    const double omega =
        std::atan2(std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z), dot);
    // The positions coincide, and the division by sin(omega) below would have nothing to divide
    // by.
    if (omega < 1e-15) {
        outLatitude = latitude;
        outLongitude = longitude;
        return;
    }
    // Spherical linear interpolation of the two unit vectors; atan2 above keeps short arcs precise.
    const double s = std::sin(omega);
    // The weights keep the blend on the unit sphere: halfway along a 90 degree arc both are
    // sin(45) / sin(90), about 0.707.
    const double wa = std::sin((1 - fraction) * omega) / s;
    const double wb = std::sin(fraction * omega) / s;
    const UnitVector p{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
    outLatitude = std::atan2(p.z, std::sqrt(p.x * p.x + p.y * p.y)) / kRadians;
    outLongitude = std::atan2(p.y, p.x) / kRadians;
}

void GreatCircle::MoveTowards(double& latitude, double& longitude, double targetLatitude,
                              double targetLongitude, double metres, bool& arrived) {
    const double remaining = Distance(latitude, longitude, targetLatitude, targetLongitude);
    // A millimetre of slack absorbs the rounding of many small steps adding up to the whole way.
    if (metres >= remaining - 0.001) {
        latitude = targetLatitude;
        longitude = WrapLongitude(targetLongitude);
        arrived = true;
        return;
    }
    arrived = false;
    // The positions go in by value, so the same variables can take the result. A step of 14 m with
    // 56 m remaining is the fraction 0.25.
    Interpolate(latitude, longitude, targetLatitude, targetLongitude, metres / remaining, latitude,
                longitude);
}

void GreatCircle::Offset(double& latitude, double& longitude, double north, double east) {
    // Taken before the latitude changes, so the east step is scaled for the starting latitude: at
    // 60 degrees a metre east turns the longitude twice as far as at the equator.
    const double cosLatitude = std::cos(latitude * kRadians);
    // A step north or south past a pole ends at the pole.
    latitude = std::clamp(latitude + north / kEarthRadius / kRadians, -90.0, 90.0);
    // At a pole the cosine is almost 0 and east has no direction, so the longitude stays.
    if (cosLatitude > 1e-12)
        longitude = WrapLongitude(longitude + east / (kEarthRadius * cosLatitude) / kRadians);
}

} // namespace engine
