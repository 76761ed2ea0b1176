/*
 * Checks how GPX text becomes a list of timed points and what happens to input that is partly or
 * wholly unusable. Load takes a path and Parse takes text plus the name to use in messages; both
 * return an empty optional and fill in the error when nothing can be played, whereas a single bad
 * point costs a warning. A point's offset is its distance in seconds from the start, taken from
 * the recorded times or, where these are missing, from the length of the leg.
 */
#include "engine/location/GpxTrack.h"

#include "engine/location/GreatCircle.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using engine::GpxTrack;
using engine::LogLevel;

namespace {

const std::string kWalk = "tests/location/data/station_approach.gpx";

std::string Gpx(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           body + "</gpx>\n";
}

} // namespace

TEST(GpxTrackTest, BadPointsAreDroppedWithTheirLineAndTheRestPlays) {
    testing_support::LogCapture log;
    std::string error;
    const std::optional<GpxTrack> track = GpxTrack::Load(kWalk, error);
    ASSERT_TRUE(track) << error;

    // The track points win over the waypoint; both segments play, in file order.
    const std::vector<double> latitudes = {49.9985, 49.9988, 49.9991, 49.9994, 49.9997, 50.0000};
    ASSERT_EQ(track->points().size(), latitudes.size());
    for (size_t i = 0; i < latitudes.size(); ++i) {
        EXPECT_DOUBLE_EQ(track->points()[i].latitude, latitudes[i]);
        EXPECT_DOUBLE_EQ(track->points()[i].longitude, 10.0);
        // Offsets run 0, 24, 48 and so on up to 5 * 24 = 120, which is also the duration.
        EXPECT_DOUBLE_EQ(track->points()[i].offset, 24.0 * static_cast<double>(i));
    }
    EXPECT_DOUBLE_EQ(track->duration(), 120.0);
    EXPECT_EQ(track->startTime(), 1714557600.0); // 2024-05-01T10:00:00Z

    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Warning: " + kWalk + ":9: trkpt lat \"abc\" is not a number; point dropped",
                  "Warning: " + kWalk + ":11: trkpt lon 200 is out of range (-180..180); point dropped",
                  "Warning: " + kWalk + ":15: trkpt has no lon; point dropped",
                  "Warning: " + kWalk + ":17: trkpt lat \"NaN\" is not a number; point dropped",
              }));
}

TEST(GpxTrackTest, LegsWithoutTimesAreWalkedAtTheDefaultSpeed) {
    testing_support::LogCapture log;
    std::string error;
    // Route points (no track here); the second has an unreadable time, the third none.
    const std::optional<GpxTrack> track =
        GpxTrack::Parse(Gpx("<rte>\n"
                            "<rtept lat=\"50.0\" lon=\"10.0\"><time>2024-05-01T10:00:00Z</time></rtept>\n"
                            "<rtept lat=\"50.0003\" lon=\"10.0\"><time>yesterday</time></rtept>\n"
                            "<rtept lat=\" 50.0006 \" lon=\"10.0\"/>\n"
                            "</rte>\n"),
                        "route.gpx", error);
    ASSERT_TRUE(track) << error;
    ASSERT_EQ(track->points().size(), 3u);
    // An unreadable time does not cost the point its place: it is kept and treated like one
    // without a time.
    EXPECT_FALSE(track->points()[1].time);
    // Seconds for one leg, distance divided by speed. Both legs span 0.0003 degrees of latitude,
    // so the second point lies at one leg and the track ends at two. The spaces around "50.0006"
    // do not stop it from being read.
    const double leg = engine::GreatCircle::Distance(50.0, 10.0, 50.0003, 10.0) / GpxTrack::kDefaultSpeed;
    EXPECT_NEAR(track->points()[1].offset, leg, 1e-6);
    EXPECT_NEAR(track->duration(), 2 * leg, 1e-6);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Warning: route.gpx:5: time \"yesterday\" is not a date and "
                                        "time; the point has no time"}));
}

TEST(GpxTrackTest, FilesThatCannotBePlayedSayWhy) {
    struct Case {
        std::string text;
        std::string error;
    };
    // In order: broken XML, well-formed XML with another root, a file whose single point is
    // dropped because 95 is no latitude, and empty text. The parser's own errors carry a line
    // number; the other two concern the whole file and have none.
    const Case cases[] = {
        {"<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"></trkseg></trk></gpx>", "bad.gpx:1: mismatched tag"},
        {"<kml><Placemark/></kml>", "bad.gpx: not a GPX file (its root element is <kml>)"},
        {Gpx("<trk><trkseg><trkpt lat=\"95\" lon=\"10\"/></trkseg></trk>\n"),
         "bad.gpx: no track, route or way point with a usable position"},
        {"", "bad.gpx:1: no element found"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        // Fresh for each case, so a message left by the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(GpxTrack::Parse(c.text, "bad.gpx", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    std::string error;
    EXPECT_FALSE(GpxTrack::Load("tests/location/data/no-such-file.gpx", error));
    EXPECT_EQ(error, "tests/location/data/no-such-file.gpx: cannot be read (No such file or directory)");
}

TEST(GpxTrackTest, TimesAreReadAsUnixTime) {
    // A zone offset is subtracted to reach UTC: 12:00:00.25 at +02:00 is 10:00:00.25, and 09:30 at
    // -0030 is 10:00. A time without a zone is read as UTC. Month 13, a space in place of the T, a
    // one-digit zone and a decimal point without digits give no time at all.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1970-01-01T00:00:00Z", 0.0},
        {"2024-05-01T10:00:00Z", 1714557600.0},
        {"2024-05-01T12:00:00.25+02:00", 1714557600.25},
        {"2024-05-01T09:30:00-0030", 1714557600.0},
        {"2024-05-01T10:00:00", 1714557600.0},
        {"2024-02-29T00:00:00Z", 1709164800.0},
        {"2024-13-01T10:00:00Z", std::nullopt},
        {"2024-05-01 10:00:00Z", std::nullopt},
        {"2024-05-01T10:00:00+2", std::nullopt},
        {"2024-05-01T10:00:00.Z", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& [text, time] : cases)
        EXPECT_EQ(GpxTrack::ParseTime(text), time) << text;
}
