/*
 * Plays a recorded track through a LocationFeed and checks what the feed reports while the test
 * steps time by hand. Once Start returns, the status says whether the file can be played, and each
 * Update then moves the track's clock on by the seconds it is given. No real waiting is involved,
 * so two minutes of walking pass as fast as the loops run.
 */
#include "engine/location/GpxLocationSource.h"

#include "engine/location/LocationFeed.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using engine::GpxLocationSource;
using engine::LocationFeed;
using engine::LocationSource;

namespace {

constexpr double kFrameTime = 1.0 / 60.0;

} // namespace

TEST(GpxLocationSourceTest, ATrackPlaysInRealTimeAndItsLastPositionStays) {
    testing_support::LogCapture log;
    LocationFeed feed(std::make_unique<GpxLocationSource>("tests/location/data/station_approach.gpx"));
    EXPECT_EQ(feed.status(), LocationSource::Status::Stopped);
    feed.Start();
    EXPECT_EQ(feed.status(), LocationSource::Status::Running);
    EXPECT_EQ(log.Count("point dropped"), 4);

    feed.Update(kFrameTime);
    EXPECT_EQ(feed.position()->latitude, 49.9985);
    EXPECT_EQ(feed.position()->time, 1714557600.0);
    // 24 s in, the second point (the first was dropped as not a number), on the track's own clock.
    for (int frame = 0; frame < 24 * 60; ++frame)
        feed.Update(kFrameTime);
    // Points lie 24 s apart, so the time is 1714557600 + 24 = 1714557624. Many added steps of 1/60
    // s carry rounding error, hence the tolerance.
    EXPECT_NEAR(feed.position()->latitude, 49.9988, 1e-9);
    EXPECT_NEAR(feed.position()->time, 1714557624.0, 1e-6);
    // 120 s in, the end; later frames report nothing more.
    for (int frame = 0; frame < 96 * 60 + 1; ++frame)
        feed.Update(kFrameTime);
    EXPECT_EQ(feed.position()->latitude, 50.0);
    EXPECT_EQ(feed.Update(kFrameTime), 0);
    // Reaching the end is not a stop: the source stays Running, and Update returns 0 because there
    // is nothing new.
    EXPECT_EQ(feed.status(), LocationSource::Status::Running);
    EXPECT_EQ(log.Count("dropped a"), 0);

    feed.Stop();
    EXPECT_EQ(feed.status(), LocationSource::Status::Stopped);
    EXPECT_EQ(feed.position()->latitude, 50.0);
}

TEST(GpxLocationSourceTest, AFileThatCannotBePlayedFailsTheSource) {
    testing_support::LogCapture log;
    LocationFeed feed(std::make_unique<GpxLocationSource>("tests/location/data/missing.gpx"));
    feed.Start();
    EXPECT_EQ(feed.status(), LocationSource::Status::Failed);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Error: Location (gpx tests/location/data/missing.gpx): "
                                       "tests/location/data/missing.gpx: cannot be read (No such "
                                       "file or directory)"});
    EXPECT_EQ(feed.Update(kFrameTime), 0);
    // With no fix ever taken there is no position, so callers must test it before dereferencing.
    EXPECT_FALSE(feed.position());
}
