/*
 * Feeds hand-made positions to a LocationFilter and checks which ones it accepts, what last()
 * holds afterwards and what it logs. Accept judges a fix against the last accepted one, so the
 * order and the times of the calls matter. A refused fix leaves last() as it was and logs one line
 * with "dropped", yet a run of refused fixes that agree can still take over.
 */
#include "engine/location/LocationFilter.h"

#include "engine/location/GreatCircle.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::LocationFilter;
using engine::LocationFix;

namespace {

constexpr double kStartLatitude = 49.9985;
constexpr double kStartLongitude = 10.0;

/// The start position moved `north` metres, at `time`.
LocationFix North(double north, double time) {
    // Offset moves the latitude and longitude in place, and a negative `north` goes south. The
    // speed between two such fixes is their difference in metres over their difference in seconds.
    LocationFix fix{kStartLatitude, kStartLongitude, time};
    double east = 0;
    engine::GreatCircle::Offset(fix.latitude, fix.longitude, north, east);
    return fix;
}

} // namespace

TEST(LocationFilterTest, BadFixesAreDroppedWithAWarningAndTheLastGoodOneStays) {
    struct Case {
        const char* what;
        LocationFix fix;
        bool kept;
        // Null where only the number of "dropped" lines is checked and the wording is left open.
        const char* warning;
    };
    const LocationFix start{kStartLatitude, kStartLongitude, 100};
    const Case cases[] = {
        {"not a number",
         {NAN, 10.0, 110},
         false,
         "Warning: Location (test): dropped a position that is not a number (nan, 10.000000); keeping "
         "(49.998500, "
         "10.000000)"},
        {"longitude not a number", {49.9985, NAN, 110}, false, nullptr},
        {"latitude out of range",
         {90.5, 10.0, 110},
         false,
         "Warning: Location (test): dropped a position out of range (90.500000, 10.000000); keeping "
         "(49.998500, "
         "10.000000)"},
        {"longitude out of range", {49.9985, -180.25, 110}, false, nullptr},
        {"infinite", {INFINITY, 10.0, 110}, false, nullptr},
        {"200 m/s", North(2000, 110), false,
         "Warning: Location (test): dropped a jump of 2000 m in 10.00 s (200 m/s, faster than 100 m/s) to "
         "(50.016471, 10.000000); keeping (49.998500, 10.000000)"},
        {"50 m/s", North(500, 110), true, nullptr},
        {"99.9 m/s", North(999, 110), true, nullptr},
        {"a move at the same time", North(1, 100), false, nullptr},
        {"the same place at the same time", start, true, nullptr},
        {"200 m/s, placed by hand",
         [] {
             // The same 2000 m in 10 s is dropped above at 200 m/s; the placed flag alone lets
             // this one pass.
             LocationFix f = North(2000, 110);
             f.placed = true;
             return f;
         }(),
         true, nullptr},
    };
    for (const Case& c : cases) {
        // A new log and filter for each case, so neither a count nor a last position carries over.
        testing_support::LogCapture log;
        LocationFilter filter("test");
        ASSERT_TRUE(filter.Accept(start));
        EXPECT_EQ(filter.Accept(c.fix), c.kept) << c.what;
        const LocationFix& last = *filter.last();
        // For a dropped fix the expected value comes from start, so NAN, which is unequal even to
        // itself, is not compared here.
        EXPECT_EQ(last.latitude, c.kept ? c.fix.latitude : start.latitude) << c.what;
        EXPECT_EQ(last.longitude, c.kept ? c.fix.longitude : start.longitude) << c.what;
        EXPECT_EQ(log.Count("dropped"), c.kept ? 0 : 1) << c.what;
        if (c.warning) {
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.warning}) << c.what;
        }
    }
}

TEST(LocationFilterTest, TheFirstFixNeedsOnlyAValidPosition) {
    testing_support::LogCapture log;
    LocationFilter filter("test");
    EXPECT_FALSE(filter.Accept({NAN, NAN, 0}));
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Warning: Location (test): dropped a position that is not a "
                                       "number (nan, nan); no position yet"});
    EXPECT_FALSE(filter.last());
    // With no earlier position there is no speed to check, so this is taken even at the same time
    // as the refused fix.
    EXPECT_TRUE(filter.Accept({-33.86, 151.21, 0}));
}

TEST(LocationFilterTest, AJumpThatTheNextFixesConfirmIsFollowed) {
    testing_support::LogCapture log;
    LocationFilter filter("test");
    ASSERT_TRUE(filter.Accept(North(0, 0)));
    // 5 km away, then walking on from there: the first two are dropped, the third agreeing one is taken.
    EXPECT_FALSE(filter.Accept(North(5000, 1)));
    // This is 5001 m in 2 s from the last good fix, about 2500 m/s, but only 1 m in 1 s from the
    // dropped one before it, so the two agree.
    EXPECT_FALSE(filter.Accept(North(5001, 2)));
    EXPECT_TRUE(filter.Accept(North(5002, 3)));
    EXPECT_NEAR(engine::GreatCircle::Distance(*filter.last(), North(5002, 3)), 0, 1e-6);
    EXPECT_EQ(log.Count("dropped a jump"), 2);
    EXPECT_TRUE(log.Contains("Location (test): following the position (50.043445, 10.000000) after 3 fixes "
                             "agreed on it",
                             engine::LogLevel::Message));
    // Scattered outliers never agree, so they never take over.
    ASSERT_TRUE(filter.Accept(North(5003, 4)));
    EXPECT_FALSE(filter.Accept(North(-3000, 5)));
    EXPECT_FALSE(filter.Accept(North(9000, 6)));
    // The same place as two fixes ago, but the fix at 9000 m came between them, so the run of
    // agreeing fixes starts again.
    EXPECT_FALSE(filter.Accept(North(-3000, 7)));
    EXPECT_NEAR(engine::GreatCircle::Distance(*filter.last(), North(5003, 4)), 0, 1e-6);
}
