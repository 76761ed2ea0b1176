/*
 * Checks great-circle distances in degrees against a sphere of radius 6376500, and the range check
 * in LatLng's constructor. The distance tests compare with arcs worked out by hand, then swap
 * points and arguments to pin down symmetry and parameter order.
 */
#include "game/Scripts/Utils/LatLngUtils.h"
#include "game/Scripts/Data/LatLng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

double Distance(double lat1, double lng1, double lat2, double lng2) {
    return LatLngUtils::GetLatitudeLongitudeDistance(lat1, lng1, lat2, lng2);
}

TEST(GeographicDistance, KnownDistances) {
    EXPECT_EQ(Distance(54.6, -5.9, 54.6, -5.9), 0.0);
    // One degree along a meridian is radius * pi / 180, about 111290.9, whatever the longitude.
    EXPECT_NEAR(Distance(10, 20, 11, 20), 6376500.0 * 3.141592653589793 / 180, 1e-6);
    EXPECT_NEAR(Distance(10, 20, 11, 20), 111290.9, 0.1);
    // Antipodal points: rounding must not turn the distance into NaN.
    const double half = Distance(0, 0, 0, 180);
    EXPECT_FALSE(std::isnan(half));
    EXPECT_NEAR(half, 6376500.0 * 3.141592653589793, 1e-3);
}

TEST(GeographicDistance, IsSymmetricAndLatitudeComesFirst) {
    EXPECT_DOUBLE_EQ(Distance(54.59, -5.93, 54.60, -5.92), Distance(54.60, -5.92, 54.59, -5.93));
    // Swapped arguments put the points near the equator, where 0.01 degrees of longitude spans
    // more ground than at latitude 54.6.
    EXPECT_NE(Distance(54.59, -5.93, 54.60, -5.92), Distance(-5.93, 54.59, -5.92, 54.60));
}

TEST(LatLngPosition, RefusesValuesOutOfRange) {
    struct Case {
        double lat, lng;
        bool valid;
    };
    // The limits themselves are valid. NaN needs its own case because it compares false with both
    // bounds.
    for (Case c : {Case{90, 180, true}, Case{-90, -180, true}, Case{90.0001, 0, false},
                   Case{0, -180.5, false}, Case{NAN, 0, false}}) {
        if (c.valid)
            EXPECT_NO_THROW(LatLng(c.lat, c.lng)) << c.lat << "," << c.lng;
        else
            EXPECT_THROW(LatLng(c.lat, c.lng), std::out_of_range) << c.lat << "," << c.lng;
    }
    EXPECT_EQ(LatLng(), LatLng(0, 0));
}

} // namespace
