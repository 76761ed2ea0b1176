/*
 * Drives a simulated source through a LocationFeed one frame at a time and checks the positions
 * that come out. Code sets a position, a walk, a velocity or a track on the source; the feed shows
 * the result only after its next Update, which returns how many new fixes it took. Time passes
 * only through Update, so a number of frames stands for an exact stretch of walking.
 */
#include "engine/location/SimulatedLocationSource.h"

#include "engine/location/GreatCircle.h"
#include "engine/location/LocationFeed.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GreatCircle;
using engine::LocationFeed;
using engine::LocationFix;
using engine::LocationSource;
using engine::SimulatedLocationSource;

namespace {

// At this step 600 updates make 10 s.
constexpr double kFrameTime = 1.0 / 60.0;

// A started feed with a simulated source in it. The feed owns the source, and `source` is a plain
// pointer to it that is valid only while the feed keeps it.
struct Simulated {
    Simulated() {
        auto owned = std::make_unique<SimulatedLocationSource>();
        // Taken before the move, since `owned` is null afterwards.
        source = owned.get();
        feed = std::make_unique<LocationFeed>(std::move(owned));
        feed->Start();
    }
    // Metres from the feed's position to the given one. It needs a position, so call it only after
    // one was set and an Update has fetched it.
    double Distance(double latitude, double longitude) const {
        return GreatCircle::Distance(feed->position()->latitude, feed->position()->longitude, latitude,
                                     longitude);
    }
    SimulatedLocationSource* source;
    std::unique_ptr<LocationFeed> feed;
};

} // namespace

TEST(SimulatedLocationSourceTest, APositionSetByCodeIsReportedByTheNextPoll) {
    testing_support::LogCapture log;
    Simulated sim;
    EXPECT_EQ(sim.feed->status(), LocationSource::Status::Running);
    // Running does not mean that there is a position: nothing has been set yet, so the poll brings
    // none.
    sim.feed->Update(kFrameTime);
    EXPECT_FALSE(sim.feed->position());

    sim.source->SetPosition(49.9985, 10.0);
    EXPECT_FALSE(sim.feed->position());
    EXPECT_EQ(sim.feed->Update(kFrameTime), 1);
    EXPECT_EQ(sim.feed->position()->latitude, 49.9985);
    // Standing still reports nothing new; a jump across town by hand is taken at once.
    EXPECT_EQ(sim.feed->Update(kFrameTime), 0);
    // Roughly 750 m within one frame, far beyond the 100 m/s at which LocationFilter drops a jump,
    // so it must count as placed by hand.
    sim.source->SetPosition(50.0045, 10.0050);
    EXPECT_EQ(sim.feed->Update(kFrameTime), 1);
    EXPECT_EQ(sim.feed->position()->longitude, 10.0050);
    EXPECT_EQ(log.Count("dropped a"), 0);
}

TEST(SimulatedLocationSourceTest, WalkingAtWalkingSpeedCovers14MetresIn10Seconds) {
    Simulated sim;
    sim.source->SetPosition(49.9985, 10.0);
    sim.feed->Update(kFrameTime);
    double latitude = 49.9985, longitude = 10.0;
    // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so 8.4 m north and 11.2 m
    // east make 14 m.
    GreatCircle::Offset(latitude, longitude, 14.0 * 0.6, 14.0 * 0.8); // 14 m to the north-east
    ASSERT_NEAR(sim.Distance(latitude, longitude), 14.0, 1e-4);
    ASSERT_TRUE(sim.source->WalkTo(latitude, longitude, SimulatedLocationSource::kWalkingSpeed));

    for (int frame = 0; frame < 590; ++frame)
        sim.feed->Update(kFrameTime);
    EXPECT_TRUE(sim.source->walking());
    // 590 frames are 9.83 s, so 10 frames or 1/6 s of walking at 1.4 m/s remain, about 0.23 m.
    EXPECT_NEAR(sim.Distance(latitude, longitude), 1.4 / 6, 1e-4);
    for (int frame = 590; frame < 600; ++frame)
        sim.feed->Update(kFrameTime);
    EXPECT_FALSE(sim.source->walking());
    // Exactly equal, not just near: the walk ends on the target itself instead of a step short of
    // it or past it.
    EXPECT_EQ(sim.feed->position()->latitude, latitude);
    EXPECT_EQ(sim.feed->position()->longitude, longitude);
}

TEST(SimulatedLocationSourceTest, ArrowKeysWalkAlongAHeading) {
    Simulated sim;
    sim.source->SetPosition(49.9985, 10.0);
    // The first value is the speed north and the second the speed east, so only the latitude
    // grows.
    ASSERT_TRUE(sim.source->SetVelocity(SimulatedLocationSource::kWalkingSpeed, 0));
    for (int frame = 0; frame < 600; ++frame)
        sim.feed->Update(kFrameTime);
    EXPECT_NEAR(sim.Distance(49.9985, 10.0), 14.0, 1e-6);
    EXPECT_GT(sim.feed->position()->latitude, 49.9985);
    ASSERT_TRUE(sim.source->SetVelocity(0, 0));
    EXPECT_EQ(sim.feed->Update(kFrameTime), 0);
}

TEST(SimulatedLocationSourceTest, WalkingNeedsAPositionAndASpeed) {
    Simulated sim;
    // Without a position there is nowhere to walk from, so both calls are refused until
    // SetPosition.
    EXPECT_FALSE(sim.source->WalkTo(50.0, 10.0, 1.4));
    EXPECT_FALSE(sim.source->SetVelocity(1.4, 0));
    sim.source->SetPosition(49.9985, 10.0);
    EXPECT_FALSE(sim.source->WalkTo(50.0, 10.0, 0));
    EXPECT_FALSE(sim.source->WalkTo(50.0, 10.0, -1));
    EXPECT_FALSE(sim.source->walking());
}

TEST(SimulatedLocationSourceTest, ATrackPlaysAtItsSpeedFactor) {
    testing_support::LogCapture log;
    std::string error;
    // The path is relative, so the test must run from the folder that holds tests/.
    std::optional<engine::GpxTrack> track =
        engine::GpxTrack::Load("tests/location/data/station_approach.gpx", error);
    ASSERT_TRUE(track) << error;
    Simulated sim;
    sim.source->SetPosition(50.0045, 10.0050); // far away: the track's start is placed, not travelled to
    sim.feed->Update(kFrameTime);
    ASSERT_TRUE(sim.source->PlayTrack(*track, 10.0));
    sim.feed->Update(kFrameTime);
    // One frame plays 10/60 s of the track, whose first leg is 33.38 m in 24 s: about 0.23 m from
    // the start.
    EXPECT_NEAR(sim.Distance(49.9985, 10.0), 10 * kFrameTime * 33.38 / 24, 0.01);

    // 120 s of track at 10 times real time: the end is reached after 12 s, at 60 frames a second.
    for (int frame = 1; frame < 719; ++frame)
        sim.feed->Update(kFrameTime);
    // 719 updates so far have played 119.83 of the 120 s.
    EXPECT_FALSE(sim.source->playback()->finished());
    EXPECT_GT(sim.Distance(50.0, 10.0), 0.1);
    sim.feed->Update(kFrameTime);
    // The 720th update reaches 120 s only up to rounding, so one more makes sure that the end is
    // passed.
    sim.feed->Update(kFrameTime);
    EXPECT_TRUE(sim.source->playback()->finished());
    EXPECT_EQ(sim.feed->position()->latitude, 50.0);
    EXPECT_EQ(log.Count("dropped a"), 0);

    // A walk from there goes on from the track's end.
    ASSERT_TRUE(sim.source->WalkTo(50.0, 10.0025, 1.4));
    // WalkTo takes over from the track, so the two do not move the position together.
    EXPECT_FALSE(sim.source->playing());
    EXPECT_EQ(sim.feed->Update(kFrameTime), 1);
    EXPECT_NEAR(sim.Distance(50.0, 10.0), 1.4 * kFrameTime, 1e-6);
}
