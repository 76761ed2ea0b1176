// The script's device position: `location` is reported from the next frame, `walk-to` runs frames
// until the device stands at the target, and the failures say what stood in the way.

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/location/GpsdLocationSource.h"
#include "engine/location/LocationService.h"
#include "engine/map/MapProjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

class LocationCommands : public testing::Test {
protected:
    LocationCommands() : runner(engine, 1.0f / 60) {
        engine.Service<engine::LocationService>().Start();
        // `fix LAT LNG`: the location service's last fix is within a centimetre of (LAT, LNG).
        runner.Define("fix", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
            const auto fix = engine.Service<engine::LocationService>().lastFix();
            const double lat = std::stod(args.at(0)), lng = std::stod(args.at(1));
            if (!fix)
                return "no fix";
            const double off = engine::MapProjection::Distance(fix->latitude, fix->longitude, lat, lng);
            if (off > 0.01)
                return "the fix is " + engine::TextFormat::ToText(off) + " m away";
            return std::nullopt;
        });
    }

    int Run(const std::string& script) {
        std::vector<ScriptRunner::Line> lines;
        EXPECT_FALSE(ScriptRunner::Parse(script, lines));
        err.str("");
        return runner.Run(lines, err);
    }

    engine::Engine engine;
    ScriptRunner runner;
    std::ostringstream err;
};

TEST_F(LocationCommands, ALocationIsReportedFromTheNextFrameAndAWalkArrives) {
    EXPECT_EQ(Run(R"(frames 1
fix 49.9985 10.0
location 50.0000 10.0000
fix 49.9985 10.0
frames 1
fix 50.0 10.0
walk-to 50.0005 10.0 5
fix 50.0005 10.0
)"),
              0)
        << err.str();
    // 55.6 m at 5 m/s: a little over 11 seconds of frames.
    EXPECT_NEAR(engine.Service<engine::LocationService>().lastFix()->time, 11.1, 0.2);
}

TEST_F(LocationCommands, FailuresSayWhatStoodInTheWay) {
    engine::GameObject* marker = engine.CreateGameObject("Marker");
    marker->transform().SetPosition(engine::Vector3(1, 0, 45.5f));
    EXPECT_EQ(Run("expect-position \"Marker\" 1 0 45.5 0.01\n"), 0) << err.str();
    EXPECT_EQ(Run("expect-position \"Marker\" 0 0 45.5 0.5\n"), 1);
    EXPECT_EQ(err.str(),
              "script: line 1: \"Marker\" is at (1, 0, 45.5), 1 from (0, 0, 45.5), more than 0.5\n");
    EXPECT_EQ(Run("gpx \"/no/such/walk.gpx\"\n"), 1);
    EXPECT_NE(err.str().find("script: line 1: cannot play the track: "), std::string::npos) << err.str();

    engine::GpsdLocationSource::Options gpsd;
    gpsd.port = 1;
    engine.Service<engine::LocationService>().SetSource(std::make_unique<engine::GpsdLocationSource>(gpsd));
    EXPECT_EQ(Run("walk-to 50.0 10.0 1.4\n"), 1);
    EXPECT_EQ(err.str(),
              "script: line 1: the device position comes from gpsd localhost:1, not from the simulator\n");
}

} // namespace
