#include "engine/location/GpsdLocationSource.h"

#include "engine/location/LocationFeed.h"
#include "tests/location/GpsFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

using engine::GpsdLocationSource;
using engine::LocationFeed;
using engine::LocationFix;
using Status = engine::LocationSource::Status;
using testing_support::GpsFake;

namespace {

/// A walk north along Station Approach, (49.9985, 10.0000) to (50.0000, 10.0000), 16.7 m every 12 s.
const std::string kWalk = "tests/location/data/station_approach.nmea";

/// Updates `feed` about 60 times a second (real time: gpsd runs on its own clock) until `done`, for
/// at most `seconds`; calls `onFix` with the position after each update that took a fix. False when
/// the time ran out.
bool RunUntil(LocationFeed& feed, double seconds, const std::function<bool()>& done,
              const std::function<void(const LocationFix&)>& onFix = {}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (feed.Update(1.0 / 60.0) > 0 && onFix)
            onFix(*feed.position());
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(GpsdLocationSourceTest, FollowsAWalkFromGpsdAndKeepsItsLastPositionWhenGpsdGoesAway) {
    if (const std::optional<std::string> why = GpsFake::WhyNot())
        GTEST_SKIP() << "gpsd through gpsfake cannot run here: " << *why;
    testing_support::TempFolder folder;
    const std::string output = folder.File("gpsfake.txt");
    testing_support::LogCapture log;
    const int port = GpsFake::FreePort();
    ASSERT_GT(port, 0);
    LocationFeed feed(
        std::make_unique<GpsdLocationSource>(GpsdLocationSource::Options{"127.0.0.1", port, 0.1}));
    const std::string prefix = "Location (gpsd 127.0.0.1:" + std::to_string(port) + "): ";

    // Nothing listens yet: the source has failed, and keeps trying.
    feed.Start();
    EXPECT_EQ(feed.status(), Status::Initializing);
    ASSERT_TRUE(RunUntil(feed, 5, [&] { return feed.status() == Status::Failed; }));
    EXPECT_TRUE(log.Contains(prefix + "cannot connect to gpsd", engine::LogLevel::Warning));

    // gpsd comes up and replays the walk once at 10 sentences a second; a second after the log runs
    // out, gpsfake ends and takes its gpsd with it.
    std::vector<LocationFix> walk;
    {
        GpsFake fake(port, {"-1", "-n", "-c", "0.1", "-W", "1"}, kWalk, output);
        ASSERT_TRUE(fake.started());
        const bool lost = RunUntil(
            feed, 10, [&] { return feed.status() == Status::Lost; },
            [&](const LocationFix& fix) { walk.push_back(fix); });
        ASSERT_TRUE(lost) << "status " << engine::LocationSource::StatusName(feed.status())
                          << "; gpsfake said:\n"
                          << Read(output);
    }
    EXPECT_TRUE(log.Contains(prefix + "connected to gpsd", engine::LogLevel::Message));
    ASSERT_GE(walk.size(), 3u) << Read(output);
    for (size_t i = 0; i < walk.size(); ++i) {
        EXPECT_GE(walk[i].latitude, 49.9985 - 1e-9);
        EXPECT_LE(walk[i].latitude, 50.0 + 1e-9);
        EXPECT_NEAR(walk[i].longitude, 10.0, 1e-9);
        EXPECT_GE(walk[i].time, 1714557600.0); // the log's own times, 2024-05-01 from 10:00:00
        if (i > 0) {
            EXPECT_GE(walk[i].latitude, walk[i - 1].latitude);
            EXPECT_GE(walk[i].time, walk[i - 1].time);
        }
    }
    EXPECT_DOUBLE_EQ(walk.back().latitude, 50.0);
    EXPECT_EQ(log.Count("dropped"), 0);

    // Lost: told once, the last position kept.
    EXPECT_EQ(feed.status(), Status::Lost);
    EXPECT_DOUBLE_EQ(feed.position()->latitude, 50.0);
    EXPECT_TRUE(log.Contains(prefix + "gpsd went away; keeping the last position, trying again every 0.1 s",
                             engine::LogLevel::Warning));

    // gpsd returns: connected again.
    {
        GpsFake fake(port, {"-n", "-c", "0.1"}, kWalk, output);
        ASSERT_TRUE(fake.started());
        ASSERT_TRUE(RunUntil(feed, 10, [&] { return feed.status() == Status::Running; })) << Read(output);
        EXPECT_EQ(log.Count("connected to gpsd"), 2);
        feed.Stop();
    }
    EXPECT_EQ(feed.status(), Status::Stopped);
    EXPECT_DOUBLE_EQ(feed.position()->latitude, 50.0);
}

TEST(GpsdLocationSourceTest, StopEndsTheSourceWhileItIsTryingToConnect) {
    testing_support::LogCapture log;
    GpsdLocationSource source({"127.0.0.1", GpsFake::FreePort(), 0.1});
    source.Start();
    std::vector<LocationFix> fixes;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    source.Poll(0, fixes);
    EXPECT_EQ(source.status(), Status::Failed);
    EXPECT_EQ(log.Count("cannot connect to gpsd"), 1);
    const auto before = std::chrono::steady_clock::now();
    source.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(source.status(), Status::Stopped);
    EXPECT_TRUE(fixes.empty());
}
